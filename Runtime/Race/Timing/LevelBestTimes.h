// Best winning times per level description, kept in the save file under "LevelBestTime<index>"
// (seconds; a negative value or no key means none yet).
#pragma once

#include <string>

namespace Tarvio::Race {

class LevelBestTimes {
public:
    static constexpr const char* KeyPrefix = "LevelBestTime";
    static constexpr float NoBestTime = -10.f;

    static std::string Key(int raceLevelIndex) { return KeyPrefix + std::to_string(raceLevelIndex); }
    static float Load(int raceLevelIndex);
    static void Store(int raceLevelIndex, float seconds);

    // The best time after a race ending with `won` in `raceTime`, given the stored one; sets
    // `store` when the new time must be written (a first win, or a strictly faster one).
    static float Resolve(float storedBest, float raceTime, bool won, bool& store);
};

} // namespace Tarvio::Race
