// The debugging overlays' start-up: switches the game's logging on or off from the debugging
// settings and, only with logging on, makes the debug console, the frame-rate counter and the
// corner-gesture behaviour. Runs once, before the first scene loads.
#pragma once

#include <functional>

namespace Corvex::Scripts::Systems {

class DebuggingManager {
public:
    static constexpr const char* SettingsPath = "Debugging System/Settings";

    static void InitializeDebuggers();
    static bool IsInitialized() { return isInitialized_; }

    // What a double tap in the bottom corners does; nothing until a tool sets it.
    static inline std::function<void()> BottomRightCornerTrigger = [] {};
    static inline std::function<void()> BottomLeftCornerTrigger = [] {};

    // Allows a new start-up (tests).
    static void Reset();

private:
    static inline bool isInitialized_ = false;
};

} // namespace Corvex::Scripts::Systems
