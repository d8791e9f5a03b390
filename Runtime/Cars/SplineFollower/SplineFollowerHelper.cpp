#include "Runtime/Cars/SplineFollower/SplineFollowerHelper.h"

#include "Engine/Spline/TrackSpline.h"
#include "Engine/Spline/TrackTracer.h"

namespace Tarvio::Cars {

void SplineFollowerHelper::SwitchFollowingSpline(Engine::TrackTracer& tracer, Engine::TrackSpline& from,
                                                 Engine::TrackSpline& to, double percent) {
    const float length = from.CalculateLength(0.0, 1.0);
    // Only a spline that changed needs rebuilding: rebuilding an unchanged one gives the same
    // samples but makes its road mesh regenerate, every time a car moves onto the next tile.
    to.RebuildIfChanged();
    tracer.SetSpline(&to);
    const double arrived = tracer.Travel(0.0, static_cast<float>(length * percent));
    tracer.SetPercent(arrived, false, false);
}

} // namespace Tarvio::Cars
