/*
 * Holds the level and the switches in memory, fills them from the save after the first scene load,
 * and writes each change straight back. The level to play and the saved level are kept apart, so
 * that a session started by a level jump cannot lower the player's progress.
 */
#include "Runtime/GameFlow/Data/GameDataManager.h"

#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"

#include <algorithm>

namespace Tarvio::GameFlow {

void GameDataManager::SetCurrentLevel(int level) {
    currentLevel_ = std::clamp(level, 1, MaxLevel);
    // With a jump to level 5 and 12 saved, a win that sets level 6 plays 6 next but keeps 12
    // saved. Without a jump the new level is saved even when it is lower.
    savedLevel_ = startLevelOverride_ > 0 ? std::max(savedLevel_, currentLevel_) : currentLevel_;
    SaveParameter(GameDataConstants::CurrentLevelKey, savedLevel_);
}

void GameDataManager::SetIsActiveMusic(bool active) {
    isActiveMusic_ = active;
    SaveParameter(GameDataConstants::IsActiveMusicKey, active);
    // Raised last, so a listener that reads the switch already finds the new value.
    musicAvailableStatusChanged.Invoke(active);
}

void GameDataManager::SetIsActiveSounds(bool active) {
    isActiveSounds_ = active;
    SaveParameter(GameDataConstants::IsActiveSoundsKey, active);
    soundsAvailableStatusChanged.Invoke(active);
}

void GameDataManager::SetIsActiveGhost(bool active) {
    isActiveGhost_ = active;
    SaveParameter(GameDataConstants::IsActiveGhostKey, active);
    ghostAvailableStatusChanged.Invoke(active);
}

void GameDataManager::LoadData() {
    savedLevel_ = Corvex::Scripts::Systems::SaveManager::LoadInRange(GameDataConstants::CurrentLevelKey, 1, 1,
                                                                     MaxLevel);
    // The override is read only here, so it must be set before the load to choose the starting
    // level. The saved level stays as loaded.
    currentLevel_ = startLevelOverride_ > 0 ? std::min(startLevelOverride_, MaxLevel) : savedLevel_;
    isActiveMusic_ = LoadParameter(GameDataConstants::IsActiveMusicKey, true);
    isActiveSounds_ = LoadParameter(GameDataConstants::IsActiveSoundsKey, true);
    isActiveGhost_ = LoadParameter(GameDataConstants::IsActiveGhostKey, true);
}

// Listeners are dropped too and must subscribe again; the save file is not touched.
void GameDataManager::Reset() {
    currentLevel_ = 1;
    savedLevel_ = 1;
    currentRaceLevelIndex_ = 0;
    isActiveMusic_ = true;
    isActiveSounds_ = true;
    isActiveGhost_ = true;
    startLevelOverride_ = 0;
    musicAvailableStatusChanged.Clear();
    soundsAvailableStatusChanged.Clear();
    ghostAvailableStatusChanged.Clear();
}

CORVEX_AFTER_FIRST_SCENE_LOAD(GameDataManager, LoadData);

} // namespace Tarvio::GameFlow

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 640,
                                           "Tarvio::GameFlow::GameDataManager",
                                           &Tarvio::GameFlow::GameDataManager::Reset};
} // namespace
