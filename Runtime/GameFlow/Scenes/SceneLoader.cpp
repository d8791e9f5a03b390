#include "Runtime/GameFlow/Scenes/SceneLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/GameFlow/Scenes/SceneSO.h"

namespace Tarvio::GameFlow {

void SceneLoader::Load(SceneLoadRequest data) {
    loadCommands_.push_back({true, std::move(data)});
}

void SceneLoader::Unload(SceneLoadRequest data) {
    loadCommands_.push_back({false, std::move(data)});
}

void SceneLoader::OnEnable() {
    ListenWhileEnabled(&wiring.loadScene->OnLoad, &SceneLoader::Load);
    ListenWhileEnabled(&wiring.loadScene->OnUnload, &SceneLoader::Unload);
    loadRoutine_ = StartRoutine(RunCommands());
}

void SceneLoader::OnDisable() {
    StopRoutine(loadRoutine_);
    loadRoutine_ = {};
}

SceneSO* SceneLoader::LoadedSceneOf(SceneType type) const {
    auto it = loadedSceneByType_.find(type);
    return it == loadedSceneByType_.end() ? nullptr : it->second;
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::BeginUnload(const SceneLoadData& data) {
    auto it = loadedSceneByType_.find(data.Scene->Type());
    if (it == loadedSceneByType_.end() || it->second != data.Scene) return nullptr;
    auto operation = Engine::SceneManager::UnloadSceneAsync(data.Scene->SceneName());
    // Unloaded behind the loader's back: the slot is stale, so forget it and go on.
    if (!operation) loadedSceneByType_.erase(it);
    return operation;
}

void SceneLoader::FinishUnload(const SceneLoadData& data) {
    loadedSceneByType_.erase(data.Scene->Type());
    if (wiring.logLoads) Engine::Log::Info("Scene unloaded: " + data.Scene->SceneName());
    if (data.OnComplete) data.OnComplete();
}

// One command at a time: the next is taken only once the engine has finished the previous one.
Engine::Routine SceneLoader::RunCommands() {
    while (true) {
        if (loadCommands_.empty()) {
            co_await Engine::NextFrame{};
            continue;
        }
        LoadCommand command = std::move(loadCommands_.front());
        loadCommands_.pop_front();
        const SceneLoadRequest data = command.LoadData;
        if (!data || !data->Scene) {
            Engine::Log::Error("Scene request dropped: it names no scene", this);
            continue;
        }
        SceneSO* scene = data->Scene;

        // Loading the scene a type already holds reloads it: unload first (another scene of the
        // type is left loaded beside the new one).
        if (!command.ShouldLoad || loadedSceneByType_.contains(scene->Type())) {
            if (auto unload = BeginUnload(*data)) {
                co_await Engine::WaitUntil{[op = unload.get()] { return op->IsDone(); }};
                FinishUnload(*data);
            }
            if (!command.ShouldLoad) continue;
        }

        auto load = Engine::SceneManager::LoadSceneAsync(scene->SceneName(), Engine::LoadSceneMode::Additive);
        if (!load) {
            // The engine knows no such scene; a stuck request would hold up every later one.
            Engine::Log::Error("Scene load dropped: no scene named '" + scene->SceneName() + "' (asset " +
                                   scene->Name() + ")",
                               this);
            continue;
        }
        co_await Engine::WaitUntil{[op = load.get()] { return op->IsDone(); }};
        if (data->SetActive)
            Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(scene->SceneName()));
        loadedSceneByType_[scene->Type()] = scene;
        if (wiring.logLoads) Engine::Log::Info("Scene loaded: " + scene->SceneName());
        if (data->OnComplete) data->OnComplete();
    }
}

} // namespace Tarvio::GameFlow
