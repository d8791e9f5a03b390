// Keeps the nearest point of a spline to a target transform (its own when no target is set).
//
// End reached: when the projection arrives at percent 1 moving forward, the percent is 1 while
// onEndReached runs (so handlers can pass on 1 - percent, the part of the spline still ahead).
// On a closed spline a forward step across the seam counts as arriving at the end first; unless
// a handler moves the projector, it then continues to the projected point past the seam.
// Arriving at percent 0 moving backward raises onBeginningReached the same way.
#pragma once

#include "Engine/Core/Weak.h"
#include "Engine/Spline/TrackTracer.h"

namespace Engine {

class Transform;

class TrackProjector : public TrackTracer {
public:
    Transform* ProjectTarget() const;
    void SetProjectTarget(Transform* target) { target_ = Weak<Transform>(target); }

    // Projects the target now (triggers and junctions as in the regular update).
    void Project();

protected:
    void Advance(float deltaTime) override;

private:
    Weak<Transform> target_;
};

} // namespace Engine
