// The game's core saved data: the level number to play next and the music, sound and ghost
// switches.
// Read once after the first scene has loaded; every change is saved at once.
#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <string>

namespace Tarvio::GameFlow {

class GameDataManager {
public:
    // Level numbers past the authored list are seeded picks, so any number plays; the bound keeps
    // the next level's number in range. A saved level outside 1 to MaxLevel is refused.
    static constexpr int MaxLevel = 1'000'000'000;

    // The 1-based level number to play next.
    static int CurrentLevel() { return currentLevel_; }
    // Kept within 1 to MaxLevel. During a level jump the saved level never goes below the one
    // saved before it.
    static void SetCurrentLevel(int level);
    // Zero-based index of the level description in use, set each time a level is loaded.
    static int CurrentRaceLevelIndex() { return currentRaceLevelIndex_; }
    static void SetCurrentRaceLevelIndex(int index) { currentRaceLevelIndex_ = index; }

    static bool IsActiveMusic() { return isActiveMusic_; }
    // Saves and announces the value, even when it did not change.
    static void SetIsActiveMusic(bool active);
    static bool IsActiveSounds() { return isActiveSounds_; }
    static void SetIsActiveSounds(bool active);

    // Whether the ghost of the level's best run drives beside the car.
    static bool IsActiveGhost() { return isActiveGhost_; }
    static void SetIsActiveGhost(bool active);

    // A level to start this session at instead of the saved one (the command line's level jump).
    // It is not saved: the saved level changes only when the player wins, and never goes back.
    static void SetStartLevelOverride(int level) { startLevelOverride_ = level; }

    static inline Engine::Event<bool> musicAvailableStatusChanged;
    static inline Engine::Event<bool> soundsAvailableStatusChanged;

    static inline Engine::Event<bool> ghostAvailableStatusChanged;

    // Reads the saved values (defaults: level 1, music, sounds and ghost on); announces nothing.
    static void LoadData();

    template <class T> static void SaveParameter(const std::string& key, const T& value) {
        Corvex::Scripts::Systems::SaveManager::Save(key, value);
    }
    template <class T> static T LoadParameter(const std::string& key, const T& baseValue) {
        return Corvex::Scripts::Systems::SaveManager::Load(key, baseValue);
    }

    // Back to the values before any load, without listeners (tests).
    static void Reset();

private:
    static inline int currentLevel_ = 1;
    static inline int currentRaceLevelIndex_ = 0;
    static inline bool isActiveMusic_ = true;
    static inline bool isActiveSounds_ = true;
    static inline bool isActiveGhost_ = true;
    static inline int startLevelOverride_ = 0;
    // The saved level, as loaded or last saved.
    static inline int savedLevel_ = 1;
};

} // namespace Tarvio::GameFlow
