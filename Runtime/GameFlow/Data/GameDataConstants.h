// The save keys of the game's core data.
#pragma once

namespace Tarvio::GameFlow {

struct GameDataConstants {
    static constexpr const char* CurrentLevelKey = "CurrentLevel";
    static constexpr const char* IsActiveMusicKey = "IsActiveMusic";
    static constexpr const char* IsActiveSoundsKey = "IsActiveSounds";
    static constexpr const char* IsActiveGhostKey = "IsActiveGhost";
};

} // namespace Tarvio::GameFlow
