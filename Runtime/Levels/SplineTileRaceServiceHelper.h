// The point a given distance ahead along a chain of race paths (the camera looks there).
#pragma once

#include "Engine/Spline/TrackSample.h"

#include <optional>

namespace Tarvio::Levels {

class IRacePath;

namespace SplineTileRaceServiceHelper {

// None for a negative distance or one past the chain's end. The sample lies 0.01 m beyond
// the requested distance.
std::optional<Engine::TrackSample> GetSplinePointOnDistance(float distance, IRacePath* startPath,
                                                            float startPercent);

} // namespace SplineTileRaceServiceHelper

} // namespace Tarvio::Levels
