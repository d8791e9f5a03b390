// Props along a tile: the object scatterer on this object follows the tile's spline with a
// random number of copies drawn from the spawn count range.
#pragma once

#include "Engine/Core/Weak.h"
#include "Runtime/Levels/Meshes/TileMesh.h"

namespace Engine {
class ObjectScatterer;
}

namespace Tarvio::Levels {

struct SpawnCount {
    int x = 1;
    int y = 1;
};

class TileMeshProps : public TileMesh {
public:
    // The scatterer defaults to the one on this object.
    void Setup(Engine::ObjectScatterer* scatterer, SpawnCount spawnCount);
    SpawnCount GetSpawnCount() const { return spawnCount_; }

    void SetMaterial(Engine::Material*) override {}
    // Follows the spline with x (inclusive) to y (exclusive) copies, or x when x = y.
    void Refresh(Engine::TrackSpline* spline) override;
    float MeshXSize() override { return 1.f; }
    void ApplyGenerationSettings(TileType) override {}

    void Awake() override;

private:
    SpawnCount spawnCount_;
    Engine::Weak<Engine::ObjectScatterer> objectController_;
};

} // namespace Tarvio::Levels
