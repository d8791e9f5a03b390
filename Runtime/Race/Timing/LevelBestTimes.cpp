#include "Runtime/Race/Timing/LevelBestTimes.h"

#include "Engine/Save/SaveStore.h"

namespace Tarvio::Race {

float LevelBestTimes::Load(int raceLevelIndex) {
    return Engine::SaveStore::Main().GetFloat(Key(raceLevelIndex), NoBestTime);
}

void LevelBestTimes::Store(int raceLevelIndex, float seconds) {
    Engine::SaveStore::Main().SetFloat(Key(raceLevelIndex), seconds);
}

float LevelBestTimes::Resolve(float storedBest, float raceTime, bool won, bool& store) {
    store = won && (storedBest < 0.f || raceTime < storedBest);
    return store ? raceTime : storedBest;
}

} // namespace Tarvio::Race
