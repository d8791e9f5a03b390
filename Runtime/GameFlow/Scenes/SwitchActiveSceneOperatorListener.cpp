/*
 * Awake puts the object in its default state, then subscribes to two scene-manager events. A
 * change to the wanted scene switches the object on at once or sets a flag that the next unload
 * acts on.
 */
#include "Runtime/GameFlow/Scenes/SwitchActiveSceneOperatorListener.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Tarvio::GameFlow {

void SwitchActiveSceneOperatorListener::Awake() {
    SwitchOperator(wiring.activeByDefault);
    ListenWhileAlive(&Engine::SceneManager::ActiveSceneChanged,
                     &SwitchActiveSceneOperatorListener::OnActiveSceneChanged);
    ListenWhileAlive(&Engine::SceneManager::SceneUnloaded,
                     &SwitchActiveSceneOperatorListener::OnSceneUnloaded);
}

void SwitchActiveSceneOperatorListener::OnActiveSceneChanged(Engine::Scene* from, Engine::Scene* to) {
    if (from && from->Name() == wiring.blockScene) return;
    const bool match = to && to->Name() == wiring.activeScene;
    // Only switching on waits. A change to another scene switches off at once and leaves an
    // earlier wait set.
    if (wiring.waitForUnload && match)
        waitingForUnloadScene_ = true;
    else
        SwitchOperator(match);
}

void SwitchActiveSceneOperatorListener::OnSceneUnloaded(Engine::Scene*) {
    if (!wiring.waitForUnload || !waitingForUnloadScene_) return;
    waitingForUnloadScene_ = false;
    // The active scene may have changed since the wait began, so it is read again.
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    SwitchOperator(active && active->Name() == wiring.activeScene);
}

void SwitchActiveSceneOperatorListener::SwitchOperator(bool on) {
    if (auto* object = wiring.operatorObject.Get()) object->SetActive(on);
}

} // namespace Tarvio::GameFlow
