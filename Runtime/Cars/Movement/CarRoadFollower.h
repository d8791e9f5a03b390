// Walks the road tiles of the car's path with its own projector and decides whether a position
// is still over the road: near enough to the centre line of the current tile or one of the two
// after it, within half the road's width.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Spline/TrackSample.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace Engine {
class TrackProjector;
class TrackSpline;
} // namespace Engine

namespace Tarvio::Levels {
class Tile;
}

namespace Tarvio::Cars {

class CarRoadFollower : public Engine::Component {
public:
    static constexpr int ProjectionTilesCountCheck = 3;

    // Authored: the projector that tracks the car over the road tiles.
    Engine::TrackProjector* roadSplineProjector = nullptr;

    const Engine::TrackSample& ResultSample() const;
    Levels::Tile* CurrentRoadTile() const { return currentRoadTile.Get(); }

    void Initialize(Levels::Tile* startTile);
    void CarRespawned(Levels::Tile* tile);
    // True without a current tile.
    bool IsTargetInsideTrack(Engine::Vector3 targetPos);
    // The first point off the road, or -1 when every point is on it.
    int FindClosestTrackOutPointIndex(const std::vector<Engine::Vector3>& points);
    // The road's width on `tile`; 0 without a road mesh (every point is then off the road).
    float GetMeshWidthSettings(Levels::Tile* tile) const;
    void ResetFollowSpline();
    void OnSplineEndReached(double percent);

    void OnEnable() override;
    void OnDisable() override;

private:
    // A sphere around a tile's centre line: a tile whose sphere lies farther than the nearest
    // road found so far cannot hold a nearer point, so it need not be projected.
    struct SplineBounds {
        size_t sampleCount = 0;
        Engine::Vector3 first{}, last{}, center{};
        float radius = 0.f;
    };
    const SplineBounds& BoundsOf(const Engine::TrackSpline& spline);

    Engine::Weak<Levels::Tile> currentRoadTile;
    std::unordered_map<const Engine::TrackSpline*, SplineBounds> boundsCache;
    std::array<Engine::Vector3, ProjectionTilesCountCheck> insideTrackCheckPositions{};
};

} // namespace Tarvio::Cars
