// The compact description a level is authored from: a start tile, a sequence of road pieces
// (straights, left and right bends of a given angle and radius), a finish tile, and the props
// along the road. The pieces must turn a full circle; two straights marked "stretch" are
// lengthened or shortened by the builder so that the chain closes into a loop exactly.
//
// {"name": "level_01", "start": 30, "finish": 16,
//  "pieces": [{"straight": 60, "stretch": true}, {"right": 90, "radius": 45}, ...],
//  "props": {"prefabs": ["Props/tree_pine"], "count": [2, 5], "side": 12}}
#pragma once

#include "Runtime/Levels/TileType.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvio::Levels {

class LevelDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PieceDescription {
    enum class Kind { Straight, Left, Right };
    Kind kind = Kind::Straight;
    float length = 0.f; // straights, metres
    float angle = 0.f;  // bends, degrees
    float radius = 0.f; // bends, metres
    bool stretch = false;
    TileType type = TileType::Road; // Road, or InVisible with "invisible": true
};

struct PropsDescription {
    std::vector<std::string> prefabs;
    int countMin = 0;
    int countMax = 0;
    float side = 12.f; // metres from the road's centre
};

struct LevelDescription {
    std::string name;
    float start = 30.f;
    float finish = 16.f;
    std::vector<PieceDescription> pieces;
    PropsDescription props;
    // The look of the location ("meadow", "autumn", "desert", "snow", "beach", "nightcity"); empty: the
    // default.
    std::string theme;
};

class LevelDescriptionReader {
public:
    // Errors name the file and the piece.
    static LevelDescription ReadFile(const std::filesystem::path& path);
    static LevelDescription Parse(const std::string& text, const std::string& sourceName);
};

} // namespace Tarvio::Levels
