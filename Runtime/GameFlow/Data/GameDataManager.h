// The game's core saved data: the level number to play next and the music and sound switches.
// Read once after the first scene has loaded; every change is saved at once.
#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <string>

namespace Tarvio::GameFlow {

class GameDataManager {
public:
    // The 1-based level number to play next.
    static int CurrentLevel() { return currentLevel; }
    static void SetCurrentLevel(int level);
    // Zero-based index of the level description in use, set each time a level is loaded.
    static int CurrentRaceLevelIndex() { return currentRaceLevelIndex; }
    static void SetCurrentRaceLevelIndex(int index) { currentRaceLevelIndex = index; }

    static bool IsActiveMusic() { return isActiveMusic; }
    // Saves and announces the value, even when it did not change.
    static void SetIsActiveMusic(bool active);
    static bool IsActiveSounds() { return isActiveSounds; }
    static void SetIsActiveSounds(bool active);

    static inline Engine::Event<bool> musicAvailableStatusChanged;
    static inline Engine::Event<bool> soundsAvailableStatusChanged;

    // Reads the saved values (defaults: level 1, music and sounds on); announces nothing.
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
    static inline int currentLevel = 1;
    static inline int currentRaceLevelIndex = 0;
    static inline bool isActiveMusic = true;
    static inline bool isActiveSounds = true;
};

} // namespace Tarvio::GameFlow
