// The road source meshes bent along the tiles: a slab 2 units wide (x from -1 to 1), 0.25 high
// and 1 long (z from 0 to 1), top at y = 0.25 so that the default -0.25 offset puts the surface
// on the spline. Written as the game's OBJ models under Assets/Models/Track, with the props.
#pragma once

#include <filesystem>

namespace LevelBuilder {

// Road (edge lines, kerbs, centre dash), Start (a start bar across) and Finish (checkers), and
// the props scattered beside the road: Tree and Rock.
void WriteRoadModels(const std::filesystem::path& directory);

} // namespace LevelBuilder
