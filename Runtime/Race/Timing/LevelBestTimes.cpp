/*
 * Reads and writes one float per level index through the save manager, and decides separately,
 * without saving, whether a race time replaces the stored one.
 */
#include "Runtime/Race/Timing/LevelBestTimes.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::Race {

float LevelBestTimes::Load(int raceLevelIndex) {
    return GameFlow::GameDataManager::LoadParameter<float>(Key(raceLevelIndex), NoBestTime);
}

void LevelBestTimes::Store(int raceLevelIndex, float seconds) {
    GameFlow::GameDataManager::SaveParameter<float>(Key(raceLevelIndex), seconds);
}

float LevelBestTimes::Resolve(float storedBest, float raceTime, bool won, bool& store) {
    // With -10 stored, a win in 42.5 is stored; a later win in 42.5 or 50 is not.
    store = won && (storedBest < 0.f || raceTime < storedBest);
    return store ? raceTime : storedBest;
}

} // namespace Tarvio::Race
