// The scene loader of the managers scene: serves the scene-load channel, carrying out its load and
// unload requests strictly one after another, in request order, and remembering the scene last
// loaded for each scene type (loading that scene again reloads it).
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"
#include "Runtime/GameFlow/Scenes/SceneType.h"

#include <deque>
#include <map>

namespace Engine {
class AsyncOperation;
}

namespace Tarvio::GameFlow {

class SceneLoader : public Engine::Component {
public:
    struct LoadCommand {
        bool ShouldLoad = true;
        SceneLoadRequest LoadData;
    };

    // The channel handlers: queue the request and return.
    void Load(SceneLoadRequest data);
    void Unload(SceneLoadRequest data);

    void OnEnable() override;
    void OnDisable() override;

    // The scene last loaded for `type`, or null.
    SceneSO* LoadedSceneOf(SceneType type) const;
    size_t QueuedCommands() const { return loadCommands_.size(); }

    struct Wiring {
        SceneLoadChannelSO* loadScene = nullptr;
        // Writes a line for every scene loaded or unloaded (verbose runs).
        bool logLoads = false;
    };
    Wiring wiring;

private:
    Engine::Routine RunCommands();
    // The engine operation of an unload that the type table allows, or null.
    std::shared_ptr<Engine::AsyncOperation> BeginUnload(const SceneLoadData& data);
    void FinishUnload(const SceneLoadData& data);

    Engine::RoutineHandle loadRoutine_;
    std::deque<LoadCommand> loadCommands_;
    std::map<SceneType, SceneSO*> loadedSceneByType_;
};

} // namespace Tarvio::GameFlow
