// Movement along the spline at the follow speed, with the wrap modes at the ends.
#include "Engine/Spline/TrackFollower.h"

#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackSpline.h"

#include <cmath>

namespace Engine {

void TrackFollower::ApplyToObject() {
    if (!movesObject_ || !Spline()) return;
    if (Transform* t = GetTransform()) t->SetPositionAndRotation(sample_.position, sample_.Rotation());
}

void TrackFollower::Advance(float deltaTime) {
    const double length = Spline()->CalculateLength();
    // Metres become a fraction of the spline: 10 m/s for 0.02 s on 100 m is a step of 0.002,
    // negated when travelling backward. A spline without length gives a step of 0.
    const double step =
        length > 0.0 ? followSpeed_ * deltaTime / length * static_cast<int>(Direction()) : 0.0;
    const double target = percent_ + step;
    if (step > 0.0 && target >= 1.0)
        ArriveAtEnd(true, target - 1.0);
    else if (step < 0.0 && target <= 0.0)
        ArriveAtEnd(false, -target);
    else if (step != 0.0)
        MoveTo(target, true, true);
    ApplyToObject();
}

void TrackFollower::ArriveAtEnd(bool atEnd, double overshoot) {
    const double end = atEnd ? 1.0 : 0.0, start = 1.0 - end;
    Event<double>& event = atEnd ? onEndReached : onBeginningReached;
    // Whole laps are dropped, so an overshoot of 2.3 counts as 0.3 and one call raises at most one
    // event.
    overshoot = std::fmod(overshoot, 1.0);
    switch (wrap_) {
    case WrapMode::Default:
        if (percent_ == end) return; // already resting there
        MoveTo(end, true, true);
        RaiseUndisturbed(event);
        return;
    case WrapMode::Loop:
        MoveTo(end, true, true);
        // From 0.95 with a step of 0.1 the overshoot is 0.05: move to 1, jump to 0, move on to
        // 0.05. Backward from 0.05 it ends at 0.95.
        JumpTo(start);
        MoveTo(atEnd ? overshoot : 1.0 - overshoot, true, true);
        RaiseUndisturbed(event);
        return;
    case WrapMode::PingPong:
        MoveTo(end, true, true);
        // Turned before the reflected move, so that move already runs in the new direction: an
        // overshoot of 0.05 past the end leaves the percent at 0.95.
        SetDirection(Direction() == TrackDirection::Forward ? TrackDirection::Backward
                                                            : TrackDirection::Forward);
        MoveTo(atEnd ? 1.0 - overshoot : overshoot, true, true);
        RaiseUndisturbed(event);
        return;
    }
}

} // namespace Engine
