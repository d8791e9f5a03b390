// Finds the point a given distance ahead on a chain of race paths; on the closed race line the
// chain is the line itself again, so the search wraps past its end.
#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Spline/TrackSample.h"

#include <optional>

namespace Engine {
class TrackSpline;
}

namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Cars {

class RacePathCalculator {
public:
    static constexpr int MaxPathsInChain = 100;

    // The place and direction of a point ahead: all of its sample that the per-step callers read.
    struct PointAhead {
        Engine::Vector3 position{};
        Engine::Vector3 forward = Engine::Vector3::Forward();
    };

    // None for a negative distance, or when the chain ends (or runs past 100 paths) first.
    std::optional<Engine::TrackSample> CalculateSplineSample(Levels::IRacePath* path, double startPercent,
                                                             float offsetDistance) const;
    // CalculateSplineSample's position and forward, the same values, without working out the rest
    // of the sample (the force step and the car's aim run this every step).
    std::optional<PointAhead> CalculateSplinePoint(Levels::IRacePath* path, double startPercent,
                                                   float offsetDistance) const;

    // Where CalculateSplinePoint's point lies: the spline and the percent on it.
    struct Found {
        const Engine::TrackSpline* spline;
        double percent;
    };
    std::optional<Found> FindAhead(Levels::IRacePath* path, double startPercent, float offsetDistance) const;
};

} // namespace Tarvio::Cars
