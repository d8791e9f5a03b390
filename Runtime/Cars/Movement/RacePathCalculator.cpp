/*
 * Walks a chain of paths, adding up spline lengths until they cover the wanted distance, then
 * steps back by the excess. Both public calculations share that search, so they agree on the place
 * and differ in how much of the sample they work out there.
 */
#include "Runtime/Cars/Movement/RacePathCalculator.h"

#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/IRacePath.h"

namespace Tarvio::Cars {

std::optional<RacePathCalculator::Found>
RacePathCalculator::FindAhead(Levels::IRacePath* path, double startPercent, float offsetDistance) const {
    // A negative distance would pass the first comparison at once and give a place behind the
    // start.
    if (offsetDistance < 0.f) return std::nullopt;
    float sum = 0.f;
    // The limit ends the search on a closed chain whose lengths never add up to the distance.
    for (int i = 0; i < MaxPathsInChain && path; ++i) {
        const Engine::TrackSpline* spline = path->GetSpline();
        if (!spline) return std::nullopt;
        sum += spline->CalculateLength(i == 0 ? startPercent : 0.0, 1.0);
        // With 30 m left on the first spline, 50 m on the second and 60 m wanted, the sum reaches
        // 80, so the place is 20 m back from the second one's end.
        if (sum >= offsetDistance)
            return Found{spline, spline->Travel(1.0, sum - offsetDistance, Engine::TrackDirection::Backward)};
        path = path->SplineEndReached();
    }
    return std::nullopt;
}

std::optional<Engine::TrackSample> RacePathCalculator::CalculateSplineSample(Levels::IRacePath* path,
                                                                             double startPercent,
                                                                             float offsetDistance) const {
    const auto found = FindAhead(path, startPercent, offsetDistance);
    if (!found) return std::nullopt;
    return found->spline->Evaluate(found->percent);
}

std::optional<RacePathCalculator::PointAhead>
RacePathCalculator::CalculateSplinePoint(Levels::IRacePath* path, double startPercent,
                                         float offsetDistance) const {
    const auto found = FindAhead(path, startPercent, offsetDistance);
    if (!found) return std::nullopt;
    // An empty spline's sample is the default one, and so is this point.
    PointAhead point;
    found->spline->EvaluateAlong(found->percent, point.position, point.forward);
    return point;
}

} // namespace Tarvio::Cars
