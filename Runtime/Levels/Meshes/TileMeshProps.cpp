// Prop scattering along a tile.
#include "Runtime/Levels/Meshes/TileMeshProps.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Spline/ObjectScatterer.h"

namespace Tarvio::Levels {

// Hands the tile's spline and a copy count to the object scatterer, then has it rebuild at once.
// The count is drawn anew on each Refresh.
void TileMeshProps::Setup(Engine::ObjectScatterer* scatterer, SpawnCount spawnCount) {
    objectController_ = scatterer;
    spawnCount_ = spawnCount;
}

void TileMeshProps::Awake() {
    if (!objectController_) objectController_ = GetComponent<Engine::ObjectScatterer>();
}

void TileMeshProps::Refresh(Engine::TrackSpline* spline) {
    auto* scatterer = objectController_.Get();
    if (!scatterer) return;
    scatterer->SetSpline(spline);
    // Bounds 3 and 6 give 3, 4 or 5; equal bounds skip the draw, since their range would be empty.
    const int count =
        spawnCount_.x == spawnCount_.y ? spawnCount_.x : Engine::Random::Range(spawnCount_.x, spawnCount_.y);
    scatterer->SetSpawnCount(count);
    scatterer->RebuildImmediate();
}

} // namespace Tarvio::Levels
