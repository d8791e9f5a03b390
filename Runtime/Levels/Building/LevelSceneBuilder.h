// Turns a level file into scene objects: the Level, its Paths with their tiles (splines, end
// nodes, road meshes, props) and the RaceLinePath, plus the finish line's template placed where
// the file says. Meshes are generated while the objects wake, so the level is ready to race
// when Build returns (or when the enclosing scene build finishes).
#pragma once

#include "Runtime/Levels/Data/LevelFile.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Tarvio::Levels {

class Level;

class LevelSceneBuilder {
public:
    // Placed at the finish line; skipped while no such template is registered.
    static constexpr const char* FinishLineTemplate = "Level/FinishLine";

    // `sourceName` names the file in warnings (props whose template is missing).
    static Level* Build(Engine::Scene& scene, const LevelFile& file, const std::string& sourceName);
};

} // namespace Tarvio::Levels
