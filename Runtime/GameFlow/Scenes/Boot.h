// The boot scene's component: loads the managers scene beside it, then unloads the boot scene and
// asks the scene loader for the remaining start scenes, in authored order.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"
#include "Runtime/GameFlow/Scenes/SceneSO.h"

#include <vector>

namespace Tarvio::GameFlow {

class Boot : public Engine::Component {
public:
    void Start() override;

    struct Wiring {
        SceneSO* managersScene = nullptr;
        std::vector<SceneSO*> scenesToLoad;
        SceneLoadChannelSO* loadChannel = nullptr;
    };
    Wiring wiring;

private:
    Engine::Routine LoadStartScenes();
};

} // namespace Tarvio::GameFlow
