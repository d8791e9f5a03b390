// The role of a road tile in a path, and its names as authored in level files and settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvio::Levels {

enum class TileType : int32_t { None = 0, Road = 1, Start = 2, Finish = 3, InVisible = 4 };

// Road, Start, Finish and InVisible; None and anything outside 1..4 cannot stand in a path.
constexpr bool IsValidTileType(TileType type) {
    return static_cast<int32_t>(type) >= 1 && static_cast<int32_t>(type) <= 4;
}

// "None", "Road", "Start", "Finish", "InVisible"; an out-of-range value reads as its number.
std::string_view TileTypeName(TileType type);
// The inverse of TileTypeName for the five names; none for anything else.
std::optional<TileType> ParseTileType(std::string_view name);

} // namespace Tarvio::Levels
