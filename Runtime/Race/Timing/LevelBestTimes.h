// Best winning times per level description, kept in the save file under "LevelBestTime<index>"
// (seconds; a negative value or no key means none yet).
#pragma once

#include <string>

namespace Tarvio::Race {

class LevelBestTimes {
public:
    static constexpr const char* KeyPrefix = "LevelBestTime";
    static constexpr float NoBestTime = -10.f;
    // No race is shorter: a stored best below it is refused (it would show as an unbeatable 0.00).
    static constexpr float MinBestTime = 0.01f;

    static std::string Key(int raceLevelIndex) { return KeyPrefix + std::to_string(raceLevelIndex); }
    // The stored best, or NoBestTime; a stored value that is not a race time is set aside.
    static float Load(int raceLevelIndex);
    static void Store(int raceLevelIndex, float seconds);

    // The best time after a race ending with `won` in `raceTime`, given the stored one; sets
    // `store` when the new time must be written (a first win, or a strictly faster one).
    static float Resolve(float storedBest, float raceTime, bool won, bool& store);
};

} // namespace Tarvio::Race
