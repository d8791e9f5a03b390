// Package-wide constants and the debug switch of the channel package.
#pragma once

#include <cstddef>

namespace SOArchitecture {

class SOArchitectureUtility {
public:
    // The create-asset menu folder of the channel assets in the authoring tools.
    static constexpr const char* CHANNEL_CREATION_MENU = "Channels/";
    // How many debug records a channel keeps while debug mode is on (the newest ones).
    static constexpr size_t MaxStackTraces = 64;

    // True only while authoring tools are attached; the game build never records raises.
    static bool IsDebugMode() { return debugMode_; }
    static void SetDebugMode(bool on) { debugMode_ = on; }

private:
    static inline bool debugMode_ = false;
};

} // namespace SOArchitecture
