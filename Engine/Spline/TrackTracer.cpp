// Percent, sample, triggers, junctions and update timing shared by projectors and followers.
#include "Engine/Spline/TrackTracer.h"

#include "Engine/Core/Time.h"
#include "Engine/Spline/TrackNode.h"
#include "Engine/Spline/TrackSpline.h"

namespace Engine {

void TrackTracer::SetSpline(TrackSpline* spline) {
    spline_ = Weak<TrackSpline>(spline);
    placed_ = false;
    // With a null spline the sample is left as it was, so it can still describe the previous
    // spline.
    EvaluateSample();
}

void TrackTracer::SetPercent(double percent, bool checkTriggers, bool handleJunctions) {
    MoveTo(percent, checkTriggers, handleJunctions);
    placed_ = true;
}

void TrackTracer::ScrubTo(double percent) {
    Scrub(Spline(), percent);
}

void TrackTracer::ScrubAlong(double start, float distance, TrackDirection direction) {
    const TrackSpline* spline = Spline();
    // Without a spline the start itself becomes the percent, and Scrub then leaves the sample
    // untouched.
    Scrub(spline, spline ? spline->Travel(start, distance, direction) : start);
}

void TrackTracer::ScrubTo(double percent, Vector3 position, Vector3 forward) {
    percent_ = ClampPercent(percent);
    placed_ = true;
    sample_.position = position;
    sample_.forward = forward;
    sample_.percent = percent_;
}

void TrackTracer::Scrub(const TrackSpline* spline, double percent) {
    percent_ = ClampPercent(percent);
    placed_ = true;
    // The sample's percent changes only if the position and forward were evaluated, so the three
    // keep describing the same place even when percent_ has moved on.
    if (spline && spline->EvaluateAlong(percent_, sample_.position, sample_.forward))
        sample_.percent = percent_;
}

double TrackTracer::Travel(double start, float distance, TrackDirection direction) const {
    const TrackSpline* spline = Spline();
    return spline ? spline->Travel(start, distance, direction) : start;
}

void TrackTracer::RebuildImmediate() {
    if (TrackSpline* spline = Spline()) spline->RebuildImmediate();
    EvaluateSample();
}

void TrackTracer::Update() {
    // The timing check lets just one of the two callbacks drive the tracer, and the spline check
    // keeps Advance's precondition.
    if (timing_ == UpdateTiming::Frame && Spline()) Advance(Time::DeltaTime());
}

void TrackTracer::FixedUpdate() {
    if (timing_ == UpdateTiming::PhysicsStep && Spline()) Advance(Time::FixedDeltaTime());
}

void TrackTracer::EvaluateSample() {
    if (const TrackSpline* spline = Spline()) spline->Evaluate(percent_, sample_);
}

void TrackTracer::MoveTo(double percent, bool checkTriggers, bool handleJunctions, const TrackSample* known) {
    const double from = percent_;
    percent_ = ClampPercent(percent);
    const TrackSpline* spline = Spline();
    if (known) {
        sample_ = *known;
        // The caller's sample may carry another percent, so the clamped one replaces it.
        sample_.percent = percent_;
    } else if (spline) {
        spline->Evaluate(percent_, sample_);
    }
    // The comparison uses the clamped value: a move from 1.0 to 1.3 ends at 1.0 and fires nothing.
    // Percent and sample are already updated here, so handlers see the tracer at its destination.
    if (!spline || from == percent_) return;
    if (checkTriggers && triggersEnabled_) FireTriggers(from, percent_);
    if (handleJunctions) FireNodes(from, percent_);
}

bool TrackTracer::RaiseUndisturbed(Event<double>& event) {
    const TrackSpline* spline = Spline();
    // Copied before the event because a handler may move the tracer. A handler that moves it and
    // puts it back at exactly this percent counts as undisturbed.
    const double percent = percent_;
    event.Invoke(percent_);
    return Spline() == spline && percent_ == percent;
}

void TrackTracer::FireTriggers(double from, double to) {
    // By index and re-checked each time: a handler may add or remove triggers.
    for (size_t i = 0; i < Spline()->Triggers().size(); ++i) {
        TrackTrigger& trigger = *Spline()->Triggers()[i];
        if (trigger.IsCrossed(from, to)) trigger.onCross.Invoke(this);
        // A handler may have taken the spline away, and the loop condition would dereference it
        // next.
        if (!Spline()) return;
    }
}

void TrackTracer::FireNodes(double from, double to) {
    const TrackSpline* spline = Spline();
    // A copy, so a handler that relinks nodes does not disturb the iteration.
    const std::vector<TrackSpline::NodeLink> links = spline->NodeLinks();
    for (const auto& link : links) {
        TrackNode* node = link.node.Get();
        if (!node) continue;
        const double at = spline->GetPointPercent(link.pointIndex);
        // Start exclusive, end inclusive, as in TrackTrigger::IsCrossed. Moving 0.2 to 0.5 reports
        // a node at 0.5, and going on from 0.5 to 0.8 does not report it again.
        const bool passed = to > from ? (from < at && at <= to) : (from > at && at >= to);
        if (passed) onNodePassed.Invoke(node, link.pointIndex);
    }
}

} // namespace Engine
