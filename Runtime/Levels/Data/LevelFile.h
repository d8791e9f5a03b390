// A level as stored in Assets/Levels/<name>.json: its tiles (type, spline control points with
// handles in world space, next and previous links), its paths (tiles in child order), the race
// line (a closed spline along the road's centre), the finish line's place and the props to
// scatter. Written by the level builder, read by the location builder.
#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Spline/TrackPoint.h"
#include "Runtime/Levels/TileType.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvio::Levels {

// A level file that cannot be used; the message names the file and the tile or field.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelFileTile {
    int id = 0;
    std::string name;
    TileType type = TileType::Road;
    Engine::Vector3 position{};
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    std::vector<Engine::TrackPoint> points; // world space
    int next = -1;                          // tile id, -1 for none
    int previous = -1;
};

struct LevelFilePath {
    std::string name;
    std::vector<int> tiles; // ids, in child order
};

struct LevelFileProps {
    // More would only make a level slow to build; a file asking for more is refused.
    static constexpr int MaxCount = 1000;
    int tile = 0;       // the tile whose spline they are scattered along
    std::string prefab; // object template name
    int countMin = 1;   // drawn from [countMin, countMax)
    int countMax = 1;
    float sideOffset = 8.f; // metres from the road's centre, alternating sides
};

struct LevelFileFinishLine {
    int tile = 0; // the tile it stands on
    Engine::Vector3 position{};
    Engine::Vector3 forward = Engine::Vector3::Forward();
};

struct LevelFile {
    std::string name;
    std::vector<LevelFileTile> tiles;
    std::vector<LevelFilePath> paths;
    std::vector<Engine::TrackPoint> raceLine; // world space
    bool raceLineClosed = true;
    LevelFileFinishLine finishLine;
    std::vector<LevelFileProps> props;
    // The location's look, by theme name; empty: the default look.
    std::string theme;

    const LevelFileTile* FindTile(int id) const;
};

} // namespace Tarvio::Levels
