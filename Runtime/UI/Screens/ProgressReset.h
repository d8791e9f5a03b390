// Resetting the player's progress from the settings: every saved value goes (level, best times,
// coins, cars, paints, unlock points, the services' counters) except the player's settings (the
// switches, volumes, hold key and full screen), and the game starts again from its first scene.
#pragma once

#include <string_view>

namespace Tarvio::UI {

class ProgressReset {
public:
    // The saved settings a reset keeps.
    static bool IsSetting(std::string_view key);
    // Clears the progress in the save; false when the save could not be written (the old
    // progress then stays on disk, and the game keeps running on it).
    static bool ClearSavedProgress();
    // Clears it and asks the program to start again.
    static void ClearAndRestart();
};

} // namespace Tarvio::UI
