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
        return start_.Get();
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    Tile* Finish() const {
        return finish_.Get();
    }
    float Length() const {
        return length_;
    }
    const std::vector<Tile*>& Road() const {
        return road_;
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
    float length_ = 0.f;
    Engine::Weak<Tile> start_;
    Engine::Weak<Tile> finish_;
    std::vector<Tile*> road_;
};

} // namespace Tarvio::Levels
