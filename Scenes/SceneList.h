// The game's scenes in build order (the first is the boot scene, build index 0) and its object
// templates, registered with the engine before the first frame.
#pragma once

namespace Scenes {

struct SceneOptions {
    // Log state transitions and scene loads.
    bool verbose = false;
};

void RegisterAll(const SceneOptions& options = {});
// Name of the scene the engine loads first.
const char* FirstScene();
// The options given to RegisterAll, for the scene builders.
const SceneOptions& Options();

} // namespace Scenes
