#include "Runtime/GameFlow/Scenes/Boot.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"

namespace Tarvio::GameFlow {

void Boot::Start() {
    if (!wiring.managersScene) {
        Engine::Log::Error("Boot has no managers scene to load", this);
        return;
    }
    StartRoutine(LoadStartScenes());
}

Engine::Routine Boot::LoadStartScenes() {
    auto load = Engine::SceneManager::LoadSceneAsync(wiring.managersScene->SceneName(),
                                                     Engine::LoadSceneMode::Additive);
    if (!load) co_return;
    // A plain pointer: the frame keeps the operation alive, and GCC 12 mishandles awaiting
    // temporaries that own a shared pointer.
    co_await Engine::WaitUntil{[op = load.get()] { return op->IsDone(); }};

    // The boot scene goes away (with this component) once the requests below have been sent.
    Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::SceneNameByBuildIndex(0));
    if (!wiring.loadChannel) {
        Engine::Log::Error("Boot has no scene-load channel for the start scenes", this);
        co_return;
    }
    for (SceneSO* scene : wiring.scenesToLoad)
        wiring.loadChannel->Load(SceneLoadData::For(scene));
}

} // namespace Tarvio::GameFlow
