// One drivable road of a level: a start tile, any number of road tiles and a finish tile, all
// direct children of the path's object. The driving order is given by the tiles' NextTile links
// from Start, not by the order of Road.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"

#include <vector>

namespace Tarvio::Levels {

class Tile;

class Path : public Engine::Component {
public:
    // The start tile shares its name with the lifecycle's Start, which the frame loop calls
    // through the base class; callers here always mean the tile.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    Tile* Start() const {
        return _start.Get();
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    Tile* Finish() const {
        return _finish.Get();
    }
    float Length() const {
        return _length;
    }
    const std::vector<Tile*>& Road() const {
        return _road;
    }
    // Road tiles, plus one for each of start and finish that is set.
    int TileCount() const;
    bool IsValid() const {
        return Start() != nullptr && Finish() != nullptr;
    }

    // Re-reads the direct children (run when they change): unknown types are skipped with a
    // warning, a second start or finish tile is destroyed, then the length is recomputed.
    void RefreshTiles();
    void AddTile(Tile* tile);
    void CalculatePathLength();
    void RefreshMeshes();

    void Awake() override {
        RefreshTiles();
    }

private:
    float _length = 0.f;
    Engine::Weak<Tile> _start;
    Engine::Weak<Tile> _finish;
    std::vector<Tile*> _road;
};

} // namespace Tarvio::Levels
