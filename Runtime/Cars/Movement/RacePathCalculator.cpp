#include "Runtime/Cars/Movement/RacePathCalculator.h"

#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/IRacePath.h"

namespace Tarvio::Cars {

std::optional<Engine::TrackSample> RacePathCalculator::CalculateSplineSample(Levels::IRacePath* path,
                                                                             double startPercent,
                                                                             float offsetDistance) const {
    if (offsetDistance < 0.f) return std::nullopt;
    float sum = 0.f;
    for (int i = 0; i < MaxPathsInChain && path; ++i) {
        Engine::TrackSpline* spline = path->GetSpline();
        if (!spline) return std::nullopt;
        sum += spline->CalculateLength(i == 0 ? startPercent : 0.0, 1.0);
        if (sum >= offsetDistance) {
            const double percent =
                spline->Travel(1.0, sum - offsetDistance, Engine::TrackDirection::Backward);
            return spline->Evaluate(percent);
        }
        path = path->SplineEndReached();
    }
    return std::nullopt;
}

} // namespace Tarvio::Cars
