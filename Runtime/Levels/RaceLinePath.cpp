// The race line's play-time resolution.
#include "Runtime/Levels/RaceLinePath.h"

#include "Engine/Spline/TrackSpline.h"

namespace Tarvio::Levels {

void RaceLinePath::SetSpline(Engine::TrackSpline* spline) {
    spline_ = spline;
}

void RaceLinePath::Awake() {
    if (auto* s = spline_.Get()) {
        // The rate is set before the rebuild so that the new samples already use it; without a
        // spline nothing happens.
        s->SetSampleRate(PlayTimeSampleRate);
        s->RebuildImmediate();
    }
}

} // namespace Tarvio::Levels
