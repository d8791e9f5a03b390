// A handle to a track spline that reads as absent once the spline is destroyed, as
// Weak<TrackSpline> does, but holding the spline's life token itself rather than watching it:
// reading it takes no atomic lock, and the walks along a spline ask for it every step.
#pragma once

#include <memory>

namespace Engine {

class TrackSpline;

class SplineHandle {
public:
    SplineHandle() = default;
    explicit SplineHandle(TrackSpline* spline);

    TrackSpline* Get() const { return alive_ && *alive_ ? spline_ : nullptr; }

private:
    TrackSpline* spline_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace Engine
