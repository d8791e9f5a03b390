#include "Runtime/GameFlow/Scenes/Boot.h"

#include "Engine/Core/SceneManager.h"

namespace Tarvio::GameFlow {

void Boot::Start() {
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
    for (SceneSO* scene : wiring.scenesToLoad)
        wiring.loadChannel->Load(SceneLoadData::For(scene));
}

} // namespace Tarvio::GameFlow
