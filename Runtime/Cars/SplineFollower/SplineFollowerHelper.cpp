#include "Runtime/Cars/SplineFollower/SplineFollowerHelper.h"

#include "Engine/Spline/TrackSpline.h"
#include "Engine/Spline/TrackTracer.h"

namespace Tarvio::Cars {

void SplineFollowerHelper::SwitchFollowingSpline(Engine::TrackTracer& tracer, Engine::TrackSpline& from,
                                                 Engine::TrackSpline& to, double percent) {
    const float length = from.CalculateLength(0.0, 1.0);
    tracer.SetSpline(&to);
    tracer.RebuildImmediate();
    const double arrived = tracer.Travel(0.0, static_cast<float>(length * percent));
    tracer.SetPercent(arrived, false, false);
}

} // namespace Tarvio::Cars
