// Reading the level assets: locations, descriptions and the level list.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"

namespace Tarvio::GameFlow {

void LevelSO::Load(const Engine::AssetReader& reader) {
    // The constructor has already fixed the type, so the key is refused instead of read.
    // SceneSO::Load is not called here because it would accept any type from 0 to 4.
    if (reader.Has("sceneType")) reader.Fail("sceneType", "is always Location for a level location");
    reader.ReadRequired("sceneName", sceneName);
    if (sceneName.empty()) reader.Fail("sceneName", "must not be empty");
    reader.ReadRequired("levelFile", levelFile_);
}

void GameFlowLevelSo::Load(const Engine::AssetReader& reader) {
    if (!reader.Has("raceLocation")) reader.Fail("raceLocation", "is missing");
    reader.Ref("raceLocation", raceLocation);
    // The key can be present and still yield no location, so the reference itself is checked as
    // well.
    if (!raceLocation) reader.Fail("raceLocation", "must name a level location");
    reader.Read("maximumTimeToCompleteLevel", maximumTimeToCompleteLevel);
    // Zero is refused along with negative values: 0.5 passes, 0 does not.
    if (maximumTimeToCompleteLevel <= 0.f)
        reader.Fail("maximumTimeToCompleteLevel", "must be above 0 seconds");
}

void GameFlowLoopLevelSo::Load(const Engine::AssetReader& reader) {
    // The shared part goes first, so a loop level must meet the location and time limit rules
    // before its loop count is looked at.
    GameFlowLevelSo::Load(reader);
    reader.Read("loopsCount", loopsCount);
    if (loopsCount < 1) reader.Fail("loopsCount", "must be at least 1");
}

void GameFlowLevelsContainerSo::Load(const Engine::AssetReader& reader) {
    if (!reader.Has("levels")) reader.Fail("levels", "is missing");
    reader.RefList("levels", levels);
    if (levels.empty()) reader.Fail("levels", "must list at least one level");
}

TARVIO_REGISTER_ASSET(LevelSO);
TARVIO_REGISTER_ASSET(GameFlowLoopLevelSo);
TARVIO_REGISTER_ASSET(GameFlowLevelsContainerSo);

} // namespace Tarvio::GameFlow
