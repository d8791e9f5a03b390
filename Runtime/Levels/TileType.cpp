// Tile type names.
#include "Runtime/Levels/TileType.h"

#include <array>
#include <string>
#include <utility>

namespace Tarvio::Levels {

namespace {
constexpr std::array<std::pair<TileType, std::string_view>, 5> Names{{
    {TileType::None, "None"},
    {TileType::Road, "Road"},
    {TileType::Start, "Start"},
    {TileType::Finish, "Finish"},
    {TileType::InVisible, "InVisible"},
}};
} // namespace

std::string_view TileTypeName(TileType type) {
    for (const auto& [t, name] : Names)
        if (t == type) return name;
    // Kept alive for the caller: out-of-range values are rare and only reach log lines.
    static thread_local std::string number;
    number = std::to_string(static_cast<int32_t>(type));
    return number;
}

std::optional<TileType> ParseTileType(std::string_view name) {
    for (const auto& [t, n] : Names)
        if (n == name) return t;
    return std::nullopt;
}

} // namespace Tarvio::Levels
