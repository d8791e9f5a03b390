#include "Runtime/Race/Timing/LevelBestTimes.h"

#include "Engine/Save/SaveStore.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Tarvio::Race {

float LevelBestTimes::Load(int raceLevelIndex) {
    const std::string key = Key(raceLevelIndex);
    const float stored = GameFlow::GameDataManager::LoadParameter<float>(key, NoBestTime);
    // Any negative time means none yet; zero, a time too short to show or no number at all
    // would be a best time no race can beat.
    if (std::isfinite(stored) && (stored < 0.f || stored >= MinBestTime)) return stored;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(stored));
    Engine::SaveStore::Main().SetAside(key,
                                       std::string("is ") + shown + ", not a race time (0.01 s or more)");
    return NoBestTime;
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
