// The game's scenes in build order (the first is the boot scene, build index 0) and its object
// templates, registered with the engine before the first frame.
#pragma once

namespace Scenes {

void RegisterAll();
// Name of the scene the engine loads first.
const char* FirstScene();

} // namespace Scenes
