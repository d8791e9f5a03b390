// The engine names of the game's scenes. Location scenes take their names from the level list
// ("Location_01", ...), so they are not listed here.
#pragma once

namespace Scenes::Names {

inline constexpr const char* Boot = "Boot";
inline constexpr const char* Managers = "Managers";
inline constexpr const char* UI = "UI";
inline constexpr const char* GameFlow = "GameFlow";
inline constexpr const char* Gameplay = "Gameplay";
inline constexpr const char* Garage = "Garage";

} // namespace Scenes::Names
