// The shared half of the projector and the follower: a component that sits at a percent of a
// track spline, keeps the sample there, fires the spline's triggers it passes, reports the
// junction nodes it passes and the ends it arrives at, and updates either every frame or every
// physics step.
//
// SetPercent only moves the tracer: it never raises onEndReached or onBeginningReached, so code
// that scrubs a tracer ahead and back (a path prediction) cannot set off end-of-spline handling.
// Those two events come from the tracer's own update.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Weak.h"
#include "Engine/Spline/TrackPoint.h"
#include "Engine/Spline/TrackSample.h"

namespace Engine {

class TrackNode;
class TrackSpline;

class TrackTracer : public Component {
public:
    enum class UpdateTiming { Frame, PhysicsStep };

    TrackSpline* Spline() const { return spline_.Get(); }
    // Keeps the percent and re-evaluates the sample on the new spline. A projector's next update
    // then places it afresh (firing nothing) unless SetPercent places it first.
    void SetSpline(TrackSpline* spline);

    double Percent() const { return percent_; }
    const TrackSample& CurrentSample() const { return sample_; }
    // Moves to `percent` (clamped to 0..1) and re-evaluates the sample. With `checkTriggers` (and
    // triggers switched on) the spline's triggers between the old and the new percent fire; with
    // `handleJunctions` the nodes passed are reported through onNodePassed.
    void SetPercent(double percent, bool checkTriggers = true, bool handleJunctions = true);
    // Moves to `percent` (clamped) firing nothing, and refreshes only the sample's percent,
    // position and forward (the values SetPercent would give them); the rest of the sample keeps
    // its last values. For a walk ahead that reads no more and puts the tracer back with
    // SetPercent when it is done.
    void ScrubTo(double percent);
    // ScrubTo(Travel(start, distance, direction)), the same move, finding the spline once: a walk
    // ahead runs this every step.
    void ScrubAlong(double start, float distance, TrackDirection direction);
    // ScrubTo with the position and forward at `percent` that the caller has already evaluated
    // on this tracer's spline (TrackSpline::EvaluateAlong's).
    void ScrubTo(double percent, Vector3 position, Vector3 forward);
    // The percent `distance` metres from `start` along this tracer's spline (the start itself
    // without a spline).
    double Travel(double start, float distance, TrackDirection direction) const;
    double Travel(double start, float distance) const { return Travel(start, distance, direction_); }

    TrackDirection Direction() const { return direction_; }
    void SetDirection(TrackDirection direction) { direction_ = direction; }

    bool TriggersEnabled() const { return triggersEnabled_; }
    void SetTriggersEnabled(bool enabled) { triggersEnabled_ = enabled; }

    UpdateTiming Timing() const { return timing_; }
    void SetUpdateTiming(UpdateTiming timing) { timing_ = timing; }

    // Rebuilds the spline's samples now and re-evaluates the sample at the current percent.
    void RebuildImmediate();

    // Raised by the tracer's update with its percent at the time.
    Event<double> onEndReached;
    Event<double> onBeginningReached;
    // A junction node linked to a control point the tracer passed, with that point's index.
    Event<TrackNode*, int> onNodePassed;

    void Update() override;
    void FixedUpdate() override;

protected:
    // One update of `deltaTime` seconds, with the spline present.
    virtual void Advance(float deltaTime) = 0;

    // Moves from the current percent to `percent` (clamped) and takes the sample there (`known`
    // when the caller already has it), then fires the triggers and nodes passed on the way.
    void MoveTo(double percent, bool checkTriggers, bool handleJunctions, const TrackSample* known = nullptr);
    // Moves without passing anything in between (across the seam of a wrap).
    void JumpTo(double percent) { percent_ = percent; }
    void EvaluateSample();
    // Raises an end event and tells whether its handlers left the tracer alone (same spline, same
    // percent), so the caller knows whether to carry on with its own move.
    bool RaiseUndisturbed(Event<double>& event);

    double percent_ = 0.0;
    TrackSample sample_{};
    // False from a spline change until the percent is set (by SetPercent or a first update), so
    // a fresh placement is not taken for a move across the spline.
    bool placed_ = false;

private:
    // ScrubTo on `spline`, this tracer's spline as looked up by the caller.
    void Scrub(const TrackSpline* spline, double percent);
    void FireTriggers(double from, double to);
    void FireNodes(double from, double to);

    Weak<TrackSpline> spline_;
    TrackDirection direction_ = TrackDirection::Forward;
    bool triggersEnabled_ = true;
    UpdateTiming timing_ = UpdateTiming::Frame;
};

} // namespace Engine
