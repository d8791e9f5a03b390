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

struct LevelSceneOptions {
    // Object template placed at the finish line; skipped when no such template is registered.
    std::string finishLineTemplate = "Level/FinishLine";
    // Tiles get road meshes and the gameplay resolution.
    bool roadMeshes = true;
    bool gameplay = true;
    // Draws the race line (a debugging aid).
    bool drawRaceLine = false;
};

class LevelSceneBuilder {
public:
    // `sourceName` names the file in warnings (props whose template is missing).
    static Level* Build(Engine::Scene& scene, const LevelFile& file, const std::string& sourceName,
                        const LevelSceneOptions& options = {});
};

} // namespace Tarvio::Levels
