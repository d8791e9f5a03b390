// Makes a tile's object tree the way the level tools and the location builder both need it: the
// tile, its spline, its end node (linked to the spline's last point once points are set) and,
// for a raced tile, its road mesh and gameplay resolution.
#pragma once

#include "Runtime/Levels/TileType.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Tarvio::Levels {

class Tile;

struct TileParts {
    bool roadMesh = true; // a road-mesh component bending the type's source mesh
    bool gameplay = true; // TileGameplay raising the resolution for racing
};

class TileFactory {
public:
    static Tile* CreateTile(Engine::Transform* parent, TileType type, const std::string& name,
                            TileParts parts);
    // Links the end node to the tile's last control point (call once the points are set).
    static void LinkEndNode(Tile* tile);
};

} // namespace Tarvio::Levels
