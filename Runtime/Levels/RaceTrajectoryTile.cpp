// The auxiliary trajectory spline at a tile's end.
#include "Runtime/Levels/RaceTrajectoryTile.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Spline/TrackNode.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Tile.h"
#include "Runtime/Levels/TileHelper.h"

namespace Tarvio::Levels {

Engine::Transform* RaceTrajectoryTile::NodeTransform() const {
    auto* node = connectionNode_.Get();
    return node ? node->GetTransform() : nullptr;
}

// When the template yields no object, the earlier spline reference stays as it was; the connection
// is attempted either way.
void RaceTrajectoryTile::InitializeTile(Tile* tile) {
    if (Engine::GameObject* made = splinePrefab_.Instantiate(GetTransform()))
        splineInstance_ = made->GetComponent<Engine::TrackSpline>();
    AddAttachedTileConnection(tile);
}

// The spline is optional here: the node still takes the pose of the tile's end node without one.
// Only a missing connection node or end node stops the whole step. The link goes to the last
// control point, so 4 points give index 3.
void RaceTrajectoryTile::AddAttachedTileConnection(Tile* tile) {
    auto* node = connectionNode_.Get();
    auto* spline = splineInstance_.Get();
    Engine::Transform* end = tile ? tile->NodeTransform() : nullptr;
    if (!node || !end) return;
    node->GetTransform()->SetPositionAndRotation(end->Position(), end->Rotation());
    if (spline && spline->PointCount() > 0) node->AddLink(spline, spline->PointCount() - 1);
}

// AddAttachedTileConnection only adds links, so the old ones are cleared first. The spline
// instance is kept, not made again.
void RaceTrajectoryTile::ResetTile(Tile* tile) {
    if (auto* node = connectionNode_.Get()) node->ClearLinks();
    AddAttachedTileConnection(tile);
}

void RaceTrajectoryTile::AlignWithGround() {
    auto* spline = splineInstance_.Get();
    if (!spline) return;
    auto points = spline->GetPoints(Engine::SplineSpace::World);
    // Only the handles change, in world space; the control points keep their own heights.
    for (auto& p : points) {
        p.backHandle.y = 0.f;
        p.forwardHandle.y = 0.f;
    }
    spline->SetPoints(points, Engine::SplineSpace::World);
}

void RaceTrajectoryTile::UpdateTangents() {
    TileHelper::UpdateTileTangents(splineInstance_.Get());
}

void RaceTrajectoryTile::UpdateResolution() {
    TileHelper::UpdateResolution(splineInstance_.Get());
}

} // namespace Tarvio::Levels
