// Anything a car can follow: a spline, and what continues it once its end is reached. A tile
// continues into its next tile; the race line continues into itself.
#pragma once

namespace Engine {
class TrackSpline;
}

namespace Tarvio::Levels {

class IRacePath {
public:
    virtual ~IRacePath() = default;
    // The path that continues this one past its spline's end; null when the road ends here.
    virtual IRacePath* SplineEndReached() = 0;
    // The spline to follow on this path.
    virtual Engine::TrackSpline* GetSpline() = 0;
};

} // namespace Tarvio::Levels
