// Projection of a target onto the spline each update, with the arrival rules at the ends.
#include "Engine/Spline/TrackProjector.h"

#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackSpline.h"

namespace Engine {

Transform* TrackProjector::ProjectTarget() const {
    if (Transform* target = target_.Get()) return target;
    return GetTransform();
}

void TrackProjector::Advance(float) {
    Project();
}

void TrackProjector::Project() {
    TrackSpline* spline = Spline();
    const Transform* target = ProjectTarget();
    if (!spline || !target || spline->SampleCount() == 0) return;
    TrackSample projected;
    spline->Project(target->Position(), projected);
    const double from = percent_, to = projected.percent;
    if (!placed_) {
        JumpTo(to);
        MoveTo(to, false, false, &projected);
        placed_ = true;
        return;
    }

    // On a closed spline a jump of more than half its length is a step across the seam.
    if (spline->IsClosed() && from - to > 0.5) {
        MoveTo(1.0, true, true);
        if (!RaiseUndisturbed(onEndReached)) return;
        JumpTo(0.0);
        MoveTo(to, true, true, &projected);
        return;
    }
    if (spline->IsClosed() && to - from > 0.5) {
        MoveTo(0.0, true, true);
        if (!RaiseUndisturbed(onBeginningReached)) return;
        JumpTo(1.0);
        MoveTo(to, true, true, &projected);
        return;
    }
    MoveTo(to, true, true, &projected);
    if (percent_ >= 1.0 && from < 1.0)
        RaiseUndisturbed(onEndReached);
    else if (percent_ <= 0.0 && from > 0.0)
        RaiseUndisturbed(onBeginningReached);
}

} // namespace Engine
