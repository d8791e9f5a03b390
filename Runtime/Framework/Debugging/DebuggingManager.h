// The debugging overlays' start-up: switches the game's logging on or off from the debugging
// settings, once, before the first scene loads.
#pragma once

namespace Corvex::Scripts::Systems {

class DebuggingManager {
public:
    static constexpr const char* SettingsPath = "Debugging System/Settings";

    static void InitializeDebuggers();
    static bool IsInitialized() { return isInitialized; }
    // Allows a new start-up (tests).
    static void Reset() { isInitialized = false; }

private:
    static inline bool isInitialized = false;
};

} // namespace Corvex::Scripts::Systems
