// Walking a chain of race paths by distance.
#include "Runtime/Levels/SplineTileRaceServiceHelper.h"

#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/IRacePath.h"

namespace Tarvio::Levels {

namespace {
// A chain that continues into itself with no length (an empty race line) would never reach the
// distance; past this many paths the walk gives up.
constexpr int MaxPathsWalked = 1000;
} // namespace

std::optional<Engine::TrackSample> SplineTileRaceServiceHelper::GetSplinePointOnDistance(float distance,
                                                                                         IRacePath* startPath,
                                                                                         float startPercent) {
    if (distance < 0.f || !startPath) return std::nullopt;
    IRacePath* path = startPath;
    Engine::TrackSpline* spline = path->GetSpline();
    if (!spline) return std::nullopt;
    float total = -0.01f;
    double from = startPercent;
    for (int walked = 0; distance > total; ++walked) {
        if (walked >= MaxPathsWalked) return std::nullopt;
        total += spline->CalculateLength(from, 1.0);
        IRacePath* next = path->SplineEndReached();
        if (total >= distance || !next || !next->GetSpline()) break;
        path = next;
        spline = next->GetSpline();
        from = 0.0;
    }
    if (total < distance) return std::nullopt;
    const double percent = spline->Travel(1.0, total - distance, Engine::TrackDirection::Backward);
    return spline->Evaluate(percent);
}

} // namespace Tarvio::Levels
