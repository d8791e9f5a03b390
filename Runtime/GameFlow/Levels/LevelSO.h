// A level's location scene: a scene of type Location, plus the level file its builder turns into
// the road. Files: {"type": "LevelSO", "sceneName": "Location_01", "levelFile": "Levels/level_01.json"}.
#pragma once

#include "Runtime/GameFlow/Scenes/SceneSO.h"

namespace Tarvio::GameFlow {

class LevelSO : public SceneSO {
public:
    LevelSO() { type = SceneType::Location; }

    // Path of the level file, relative to the Assets folder.
    const std::string& LevelFile() const { return levelFile_; }

    // As a scene, without the type (always Location), and "levelFile" (required).
    void Load(const Engine::AssetReader& reader) override;

private:
    std::string levelFile_;
};

} // namespace Tarvio::GameFlow
