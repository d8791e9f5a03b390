// Finds the point a given distance ahead on a chain of race paths; on the closed race line the
// chain is the line itself again, so the search wraps past its end.
#pragma once

#include "Engine/Spline/TrackSample.h"

#include <optional>

namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Cars {

class RacePathCalculator {
public:
    static constexpr int MaxPathsInChain = 100;

    // None for a negative distance, or when the chain ends (or runs past 100 paths) first.
    std::optional<Engine::TrackSample> CalculateSplineSample(Levels::IRacePath* path, double startPercent,
                                                             float offsetDistance) const;
};

} // namespace Tarvio::Cars
