// A scene the game loads, as a settings asset: the engine's name of the scene and the slot it takes
// in the scene loader's table. Files: {"type": "SceneSO", "sceneType": 3, "sceneName": "Gameplay"}.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/GameFlow/Scenes/SceneType.h"

#include <string>

namespace Tarvio::GameFlow {

class SceneSO : public Engine::Asset {
public:
    SceneType Type() const { return type; }
    const std::string& SceneName() const { return sceneName; }
    // Whether the engine has a scene of this name loaded right now.
    bool IsLoaded() const;

    // "sceneType" (the SceneType number) and "sceneName" (required).
    void Load(const Engine::AssetReader& reader) override;

    SceneType type = SceneType::None;
    std::string sceneName;
};

} // namespace Tarvio::GameFlow
