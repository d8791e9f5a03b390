#include "Runtime/GameFlow/Scenes/SwitchActiveSceneOperatorListener.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Tarvio::GameFlow {

void SwitchActiveSceneOperatorListener::Awake() {
    SwitchOperator(activeByDefault);
    Engine::SceneManager::ActiveSceneChanged.Add(
        {this, &SwitchActiveSceneOperatorListener::OnActiveSceneChanged});
    Engine::SceneManager::SceneUnloaded.Add({this, &SwitchActiveSceneOperatorListener::OnSceneUnloaded});
}

void SwitchActiveSceneOperatorListener::OnDestroy() {
    Engine::SceneManager::ActiveSceneChanged.Remove(
        {this, &SwitchActiveSceneOperatorListener::OnActiveSceneChanged});
    Engine::SceneManager::SceneUnloaded.Remove({this, &SwitchActiveSceneOperatorListener::OnSceneUnloaded});
}

void SwitchActiveSceneOperatorListener::OnActiveSceneChanged(Engine::Scene* from, Engine::Scene* to) {
    if (from && from->Name() == blockScene) return;
    const bool match = to && to->Name() == activeScene;
    if (waitForUnload && match)
        waitingForUnloadScene = true;
    else
        SwitchOperator(match);
}

void SwitchActiveSceneOperatorListener::OnSceneUnloaded(Engine::Scene*) {
    if (!waitForUnload || !waitingForUnloadScene) return;
    waitingForUnloadScene = false;
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    SwitchOperator(active && active->Name() == activeScene);
}

void SwitchActiveSceneOperatorListener::SwitchOperator(bool on) {
    if (auto* object = operatorObject.Get()) object->SetActive(on);
}

} // namespace Tarvio::GameFlow
