#include "Runtime/Cars/Movement/CarRoadFollower.h"

#include <algorithm>

#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Cars/SplineFollower/SplineFollowerHelper.h"
#include "Runtime/Levels/Meshes/TileMesh.h"
#include "Runtime/Levels/Tile.h"

namespace Tarvio::Cars {

const Engine::TrackSample& CarRoadFollower::ResultSample() const {
    static const Engine::TrackSample none{};
    return wiring.roadSplineProjector ? wiring.roadSplineProjector->CurrentSample() : none;
}

void CarRoadFollower::OnEnable() {
    ListenWhileEnabled(&wiring.roadSplineProjector->onEndReached, &CarRoadFollower::OnSplineEndReached);
}

void CarRoadFollower::Initialize(Levels::Tile* startTile) {
    currentRoadTile_ = startTile;
    ResetFollowSpline();
}

void CarRoadFollower::CarRespawned(Levels::Tile* tile) {
    currentRoadTile_ = tile;
    ResetFollowSpline();
}

void CarRoadFollower::ResetFollowSpline() {
    Levels::Tile* tile = currentRoadTile_.Get();
    if (!tile || !tile->Spline()) return;
    wiring.roadSplineProjector->SetSpline(tile->Spline());
    wiring.roadSplineProjector->RebuildImmediate();
}

void CarRoadFollower::OnSplineEndReached(double) {
    Levels::Tile* tile = currentRoadTile_.Get();
    Levels::Tile* next = tile ? tile->NextTile() : nullptr;
    if (!next || !tile->Spline() || !next->Spline()) return;
    SplineFollowerHelper::SwitchFollowingSpline(*wiring.roadSplineProjector, *tile->Spline(), *next->Spline(),
                                                1.0 - wiring.roadSplineProjector->Percent());
    currentRoadTile_ = next;
}

const CarRoadFollower::SplineBounds& CarRoadFollower::BoundsOf(const Engine::TrackSpline& spline) {
    const auto& samples = spline.Samples();
    SplineBounds& bounds = boundsCache_[&spline];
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

CarRoadFollower::RoadAhead CarRoadFollower::GatherRoadAhead() {
    RoadAhead road;
    int walked = 0;
    for (Levels::Tile* tile = currentRoadTile_.Get(); tile && walked < ProjectionTilesCountCheck;
         tile = tile->NextTile(), ++walked) {
        const Engine::TrackSpline* spline = tile->Spline();
        if (!spline) break;
        const SplineBounds& bounds = BoundsOf(*spline);
        // A spline without points has no centre line to be near.
        if (bounds.sampleCount == 0) continue;
        road.tiles[static_cast<size_t>(road.count++)] = {tile, spline, bounds.center, bounds.radius};
    }
    if (road.count == 0) return road;
    const float width = GetMeshWidthSettings(road.tiles[0].tile);
    road.sameWidth = true;
    for (int i = 1; i < road.count && road.sameWidth; ++i)
        road.sameWidth = GetMeshWidthSettings(road.tiles[static_cast<size_t>(i)].tile) == width;
    road.halfWidth = width * 0.5f;
    return road;
}

bool CarRoadFollower::IsInside(const RoadAhead& road, Engine::Vector3 targetPos, RunHint& hint) const {
    if (road.count == 0) return true;
    const Engine::Vector3 ground{targetPos.x, 0.f, targetPos.z};
    if (!road.sameWidth) return IsNearestInside(road, ground);
    // With one width for all, the nearest tile is within it exactly when any tile is, so the
    // first tile found near enough settles it, in any order, and tiles whose bounds lie beyond
    // the half width need no projection. The previous position's tile goes first (a run of
    // positions mostly stays on one tile), and every tile's run is asked before any tile is
    // searched: a position that moved on to the next tile is not searched for on the one before.
    const float half = std::max(road.halfWidth - road.margin, 0.f);
    const float limit = half * half;
    const auto run = [&hint](int i) -> Engine::TrackSpline::NearRun& {
        return hint.along[static_cast<size_t>(i)];
    };
    if (road.tiles[static_cast<size_t>(hint.tile)].spline->RunSettlesWithin(ground, limit, run(hint.tile)))
        return true;
    std::array<bool, ProjectionTilesCountCheck> near{};
    for (int step = 0; step < road.count; ++step) {
        const int i = (hint.tile + step) % road.count;
        const RoadTile& tile = road.tiles[static_cast<size_t>(i)];
        const float gap = Engine::Vector3::Distance(ground, tile.center) - tile.radius;
        near[static_cast<size_t>(i)] = !(gap > 0.f && gap * gap >= limit);
        if (step > 0 && near[static_cast<size_t>(i)] &&
            tile.spline->RunSettlesWithin(ground, limit, run(i))) {
            hint.tile = i;
            return true;
        }
    }
    for (int step = 0; step < road.count; ++step) {
        const int i = (hint.tile + step) % road.count;
        if (!near[static_cast<size_t>(i)]) continue;
        if (road.tiles[static_cast<size_t>(i)].spline->ProjectsWithin(ground, limit, 0.0, 1.0, &run(i))) {
            hint.tile = i;
            return true;
        }
    }
    return false;
}

bool CarRoadFollower::IsNearestInside(const RoadAhead& road, Engine::Vector3 ground) const {
    // The nearest tile's centre line decides, within that tile's own width.
    const RoadTile* best = nullptr;
    float bestSqr = 0.f;
    for (int i = 0; i < road.count; ++i) {
        const RoadTile& tile = road.tiles[static_cast<size_t>(i)];
        if (best) {
            const float gap = Engine::Vector3::Distance(ground, tile.center) - tile.radius;
            // Not nearer than the best so far; on a tie the earlier tile wins anyway.
            if (gap > 0.f && gap * gap >= bestSqr) continue;
        }
        const float sqr = (ground - tile.spline->Project(ground, 0.0, 1.0).position).SqrMagnitude();
        if (!best || sqr < bestSqr) {
            bestSqr = sqr;
            best = &tile;
        }
    }
    const float halfWidth = std::max(GetMeshWidthSettings(best->tile) * 0.5f - road.margin, 0.f);
    return bestSqr < halfWidth * halfWidth;
}

bool CarRoadFollower::IsTargetInsideTrack(Engine::Vector3 targetPos) {
    RunHint hint;
    return IsInside(GatherRoadAhead(), targetPos, hint);
}

int CarRoadFollower::FindClosestTrackOutPointIndex(const std::vector<Engine::Vector3>& points,
                                                   float edgeMargin, size_t first) {
    if (first >= points.size()) return -1;
    // The tiles ahead do not change while the positions are tested.
    RoadAhead road = GatherRoadAhead();
    road.margin = std::max(edgeMargin, 0.f);
    RunHint hint;
    for (size_t i = first; i < points.size(); ++i)
        if (!IsInside(road, points[i], hint)) return static_cast<int>(i);
    return -1;
}

float CarRoadFollower::GetMeshWidthSettings(Levels::Tile* tile) const {
    Levels::TileMesh* mesh = tile ? tile->FirstOrClosestTileMesh() : nullptr;
    return mesh ? mesh->MeshXSize() : 0.f;
}

} // namespace Tarvio::Cars
