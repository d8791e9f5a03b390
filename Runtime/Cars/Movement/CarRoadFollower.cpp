#include "Runtime/Cars/Movement/CarRoadFollower.h"

#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Cars/SplineFollower/SplineFollowerHelper.h"
#include "Runtime/Levels/Meshes/TileMesh.h"
#include "Runtime/Levels/Tile.h"

namespace Tarvio::Cars {

const Engine::TrackSample& CarRoadFollower::ResultSample() const {
    static const Engine::TrackSample none{};
    return roadSplineProjector ? roadSplineProjector->CurrentSample() : none;
}

void CarRoadFollower::OnEnable() {
    if (roadSplineProjector)
        roadSplineProjector->onEndReached.Add({this, &CarRoadFollower::OnSplineEndReached});
}

void CarRoadFollower::OnDisable() {
    if (roadSplineProjector)
        roadSplineProjector->onEndReached.Remove({this, &CarRoadFollower::OnSplineEndReached});
}

void CarRoadFollower::Initialize(Levels::Tile* startTile) {
    currentRoadTile = startTile;
    ResetFollowSpline();
}

void CarRoadFollower::CarRespawned(Levels::Tile* tile) {
    currentRoadTile = tile;
    ResetFollowSpline();
}

void CarRoadFollower::ResetFollowSpline() {
    Levels::Tile* tile = currentRoadTile.Get();
    if (!roadSplineProjector || !tile || !tile->Spline()) return;
    roadSplineProjector->SetSpline(tile->Spline());
    roadSplineProjector->RebuildImmediate();
}

void CarRoadFollower::OnSplineEndReached(double) {
    Levels::Tile* tile = currentRoadTile.Get();
    Levels::Tile* next = tile ? tile->NextTile() : nullptr;
    if (!next || !tile->Spline() || !next->Spline()) return;
    SplineFollowerHelper::SwitchFollowingSpline(*roadSplineProjector, *tile->Spline(), *next->Spline(),
                                                1.0 - roadSplineProjector->Percent());
    currentRoadTile = next;
}

const CarRoadFollower::SplineBounds& CarRoadFollower::BoundsOf(const Engine::TrackSpline& spline) {
    const auto& samples = spline.Samples();
    SplineBounds& bounds = boundsCache[&spline];
    if (samples.empty()) return bounds = SplineBounds{};
    // Rebuilt when the spline's samples have changed.
    if (bounds.sampleCount == samples.size() && bounds.first == samples.front().position &&
        bounds.last == samples.back().position)
        return bounds;
    Engine::Vector3 low = samples.front().position, high = low;
    for (const auto& s : samples) {
        low = Engine::Vector3::Min(low, s.position);
        high = Engine::Vector3::Max(high, s.position);
    }
    bounds.sampleCount = samples.size();
    bounds.first = samples.front().position;
    bounds.last = samples.back().position;
    bounds.center = (low + high) * 0.5f;
    // The curve bulges a little beyond its samples: a margin keeps the bound safe.
    bounds.radius = Engine::Vector3::Distance(high, bounds.center) * 1.05f + 1.f;
    return bounds;
}

bool CarRoadFollower::IsTargetInsideTrack(Engine::Vector3 targetPos) {
    const Engine::Vector3 ground{targetPos.x, 0.f, targetPos.z};
    Levels::Tile* bestTile = nullptr;
    float bestSqr = 0.f;
    int index = 0;
    for (Levels::Tile* tile = currentRoadTile.Get(); tile && index < ProjectionTilesCountCheck;
         tile = tile->NextTile(), ++index) {
        Engine::TrackSpline* spline = tile->Spline();
        if (!spline) break;
        if (bestTile) {
            const SplineBounds& bounds = BoundsOf(*spline);
            const float gap = Engine::Vector3::Distance(ground, bounds.center) - bounds.radius;
            // Not nearer than the best so far; on a tie the earlier tile wins anyway.
            if (gap > 0.f && gap * gap >= bestSqr) continue;
        }
        // Only the distance to the centre line matters here, so only the nearest position is found.
        Engine::Vector3& nearest = insideTrackCheckPositions[static_cast<size_t>(index)];
        spline->ProjectPosition(ground, nearest, 0.0, 1.0);
        const float sqr = (ground - nearest).SqrMagnitude();
        if (!bestTile || sqr < bestSqr) {
            bestSqr = sqr;
            bestTile = tile;
        }
    }
    if (!bestTile) return true;
    const float halfWidth = GetMeshWidthSettings(bestTile) * 0.5f;
    return bestSqr < halfWidth * halfWidth;
}

int CarRoadFollower::FindClosestTrackOutPointIndex(const std::vector<Engine::Vector3>& points) {
    for (size_t i = 0; i < points.size(); ++i)
        if (!IsTargetInsideTrack(points[i])) return static_cast<int>(i);
    return -1;
}

float CarRoadFollower::GetMeshWidthSettings(Levels::Tile* tile) const {
    Levels::TileMesh* mesh = tile ? tile->FirstOrClosestTileMesh() : nullptr;
    return mesh ? mesh->MeshXSize() : 0.f;
}

} // namespace Tarvio::Cars
