// Walks the road tiles of the car's path with its own projector and decides whether a position
// is still over the road: near enough to the centre line of the current tile or one of the two
// after it, within half the road's width.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Spline/TrackSample.h"
#include "Engine/Spline/TrackSpline.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace Engine {
class TrackProjector;
} // namespace Engine

namespace Tarvio::Levels {
class Tile;
}

namespace Tarvio::Cars {

class CarRoadFollower : public Engine::Component {
public:
    static constexpr int ProjectionTilesCountCheck = 3;

    struct Wiring {
        // The projector that tracks the car over the road tiles.
        Engine::TrackProjector* roadSplineProjector = nullptr;
    };
    Wiring wiring;

    const Engine::TrackSample& ResultSample() const;
    Levels::Tile* CurrentRoadTile() const { return currentRoadTile_.Get(); }

    void Initialize(Levels::Tile* startTile);
    void CarRespawned(Levels::Tile* tile);
    // True without a current tile.
    bool IsTargetInsideTrack(Engine::Vector3 targetPos);
    // The first point off the road, or -1 when every point is on it.
    // `edgeMargin` metres inside either edge already count as off the road (a warning's early
    // reach); the test of the car itself never has one. The points before `first` are taken to
    // be on the road unasked (a caller that found them on it with a wider margin knows so).
    int FindClosestTrackOutPointIndex(const std::vector<Engine::Vector3>& points, float edgeMargin = 0.f,
                                      size_t first = 0);
    // The road's width on `tile`; 0 without a road mesh (every point is then off the road).
    float GetMeshWidthSettings(Levels::Tile* tile) const;
    void ResetFollowSpline();
    void OnSplineEndReached(double percent);

    void OnEnable() override;

private:
    // A sphere around a tile's centre line: a tile whose sphere lies farther than the nearest
    // road found so far cannot hold a nearer point, so it need not be projected.
    struct SplineBounds {
        size_t sampleCount = 0;
        Engine::Vector3 first{}, last{}, center{};
        float radius = 0.f;
    };
    const SplineBounds& BoundsOf(const Engine::TrackSpline& spline);

    // The tiles a position is tested against (the current one and the next two), gathered once
    // for a whole run of positions.
    struct RoadTile {
        Levels::Tile* tile;
        const Engine::TrackSpline* spline;
        Engine::Vector3 center;
        float radius;
    };
    struct RoadAhead {
        std::array<RoadTile, ProjectionTilesCountCheck> tiles{};
        int count = 0;
        // Set when every tile has the same width: the test then only asks whether any tile's
        // centre line is near enough.
        bool sameWidth = false;
        float halfWidth = 0.f;
        // Taken off every half width.
        float margin = 0.f;
    };
    RoadAhead GatherRoadAhead();
    // Where the previous position of a run was found on the road: its tile, tried first, and on
    // each tile the run along its centre line (TrackSpline::ProjectsWithin's).
    struct RunHint {
        int tile = 0;
        std::array<Engine::TrackSpline::NearRun, ProjectionTilesCountCheck> along{};
    };
    bool IsInside(const RoadAhead& road, Engine::Vector3 targetPos, RunHint& hint) const;
    bool IsNearestInside(const RoadAhead& road, Engine::Vector3 ground) const;

    Engine::Weak<Levels::Tile> currentRoadTile_;
    std::unordered_map<const Engine::TrackSpline*, SplineBounds> boundsCache_;
};

} // namespace Tarvio::Cars
