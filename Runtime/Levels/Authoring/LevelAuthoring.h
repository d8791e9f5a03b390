// The level builder's work: lays the tiles of a description end to end with the tile tools'
// own operations (ConnectPrevious/ConnectNext, handle smoothing, the join update), closes the
// chain into a loop (the finish tile's next tile is the start tile), fits the race line along
// the road's centre, and reads the result back as a level file.
#pragma once

#include "Runtime/Levels/Authoring/LevelDescription.h"
#include "Runtime/Levels/Data/LevelFile.h"

#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Tarvio::Levels {

class Level;

struct AuthoredLevel {
    LevelFile file;
    float totalLength = 0.f;           // metres along the road, one lap
    std::vector<float> radii;          // of the bends, in driving order
    float stretchedBy[2] = {0.f, 0.f}; // metres added to the two stretch straights
};

class LevelAuthoring {
public:
    // Builds the tiles in `scene` (a scratch scene) and returns the level file. Throws
    // LevelDescriptionError, naming the file, when the pieces cannot close into a loop.
    static AuthoredLevel Build(const LevelDescription& description, Engine::Scene& scene,
                               const std::string& sourceName);
    // The stored form of a level's objects: tiles, links, paths, race line, finish line.
    static LevelFile Extract(const Level& level, const std::string& name);
};

} // namespace Tarvio::Levels
