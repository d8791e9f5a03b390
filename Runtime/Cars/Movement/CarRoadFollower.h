// Walks the road tiles of the car's path with its own projector and decides whether a position
// is still over the road: near enough to the centre line of the current tile or one of the two
// after it, within half the road's width.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Spline/TrackSample.h"

#include <array>
#include <vector>

namespace Engine {
class TrackProjector;
}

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
    Engine::Weak<Levels::Tile> currentRoadTile;
    std::array<Engine::TrackSample, ProjectionTilesCountCheck> insideTrackCheckSamples{};
};

} // namespace Tarvio::Cars
