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

bool CarRoadFollower::IsTargetInsideTrack(Engine::Vector3 targetPos) {
    const Engine::Vector3 ground{targetPos.x, 0.f, targetPos.z};
    std::array<Levels::Tile*, ProjectionTilesCountCheck> tiles{};
    int count = 0;
    for (Levels::Tile* tile = currentRoadTile.Get(); tile && count < ProjectionTilesCountCheck;
         tile = tile->NextTile()) {
        if (!tile->Spline()) break;
        tile->Spline()->Project(ground, insideTrackCheckSamples[count], 0.0, 1.0);
        tiles[count++] = tile;
    }
    if (count == 0) return true;
    int best = 0;
    float bestSqr = (ground - insideTrackCheckSamples[0].position).SqrMagnitude();
    for (int i = 1; i < count; ++i) {
        const float sqr = (ground - insideTrackCheckSamples[i].position).SqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = i;
        }
    }
    const float halfWidth = GetMeshWidthSettings(tiles[best]) * 0.5f;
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
