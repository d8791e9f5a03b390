#include "Runtime/GameFlow/Data/GameDataManager.h"

#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"

namespace Tarvio::GameFlow {

void GameDataManager::SetCurrentLevel(int level) {
    currentLevel = level;
    SaveParameter(GameDataConstants::CurrentLevelKey, level);
}

void GameDataManager::SetIsActiveMusic(bool active) {
    isActiveMusic = active;
    SaveParameter(GameDataConstants::IsActiveMusicKey, active);
    musicAvailableStatusChanged.Invoke(active);
}

void GameDataManager::SetIsActiveSounds(bool active) {
    isActiveSounds = active;
    SaveParameter(GameDataConstants::IsActiveSoundsKey, active);
    soundsAvailableStatusChanged.Invoke(active);
}

void GameDataManager::SetIsActiveGhost(bool active) {
    isActiveGhost = active;
    SaveParameter(GameDataConstants::IsActiveGhostKey, active);
    ghostAvailableStatusChanged.Invoke(active);
}

void GameDataManager::LoadData() {
    currentLevel =
        startLevelOverride > 0 ? startLevelOverride : LoadParameter(GameDataConstants::CurrentLevelKey, 1);
    isActiveMusic = LoadParameter(GameDataConstants::IsActiveMusicKey, true);
    isActiveSounds = LoadParameter(GameDataConstants::IsActiveSoundsKey, true);
    isActiveGhost = LoadParameter(GameDataConstants::IsActiveGhostKey, true);
}

void GameDataManager::Reset() {
    currentLevel = 1;
    currentRaceLevelIndex = 0;
    isActiveMusic = true;
    isActiveSounds = true;
    isActiveGhost = true;
    startLevelOverride = 0;
    musicAvailableStatusChanged.Clear();
    soundsAvailableStatusChanged.Clear();
    ghostAvailableStatusChanged.Clear();
}

CORVEX_AFTER_FIRST_SCENE_LOAD(GameDataManager, LoadData);

} // namespace Tarvio::GameFlow

namespace {
const Engine::StateRegistration kState{Engine::StateScope::GameFlow, 640, "Tarvio::GameFlow::GameDataManager",
                                       &Tarvio::GameFlow::GameDataManager::Reset};
} // namespace
