// The two spline operations every car shares: carrying a follower or projector from the end of
// one spline onto the next at the distance that was still to go, and the end-of-spline test.
#pragma once

namespace Engine {
class TrackSpline;
class TrackTracer;
} // namespace Engine

namespace Tarvio::Cars {

namespace SplineFollowerHelper {

// Puts `tracer` on `to` (brought up to date at once), `length of from` x `percent` metres from its start,
// without firing triggers or junctions.
void SwitchFollowingSpline(Engine::TrackTracer& tracer, Engine::TrackSpline& from, Engine::TrackSpline& to,
                           double percent);
inline bool CheckSplineEnd(double percent, float tolerance) {
    return 1.0 - percent <= tolerance;
}

} // namespace SplineFollowerHelper

} // namespace Tarvio::Cars
