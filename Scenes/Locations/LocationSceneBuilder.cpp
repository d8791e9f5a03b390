// Registers a location scene for every level of the level list, under the location's scene name;
// each builds its road from the location's level file.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Scenes/Locations/LocationScene.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"

namespace Scenes {

void RegisterLocationScenes() {
    using namespace Tarvio::GameFlow;
    auto* list = Engine::AssetDatabase::TryLoad<GameFlowLevelsContainerSo>(Assets::LevelList);
    if (!list) return;
    const auto assetsDir = Engine::AssetDatabase::Root().parent_path();
    for (const GameFlowLevelSo* level : list->levels) {
        const LevelSO* location = level->raceLocation;
        if (Engine::SceneManager::IsRegistered(location->SceneName())) continue;
        const std::string levelFile = (assetsDir / location->LevelFile()).string();
        Engine::SceneManager::Register(location->SceneName(), [levelFile](Engine::Scene& scene) {
            BuildLocationContent(scene, levelFile);
        });
    }
}

} // namespace Scenes
