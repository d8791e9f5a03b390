// Prop scattering along a tile.
#include "Runtime/Levels/Meshes/TileMeshProps.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Spline/ObjectScatterer.h"

namespace Tarvio::Levels {

void TileMeshProps::Setup(Engine::ObjectScatterer* scatterer, SpawnCount spawnCount) {
    _objectController = scatterer;
    _spawnCount = spawnCount;
}

void TileMeshProps::Awake() {
    if (!_objectController) _objectController = GetComponent<Engine::ObjectScatterer>();
}

void TileMeshProps::Refresh(Engine::TrackSpline* spline) {
    auto* scatterer = _objectController.Get();
    if (!scatterer) return;
    scatterer->SetSpline(spline);
    const int count =
        _spawnCount.x == _spawnCount.y ? _spawnCount.x : Engine::Random::Range(_spawnCount.x, _spawnCount.y);
    scatterer->SetSpawnCount(count);
    scatterer->RebuildImmediate();
}

} // namespace Tarvio::Levels
