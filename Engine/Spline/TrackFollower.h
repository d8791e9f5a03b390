// Moves along its spline at a follow speed (metres per second, in the tracer's direction; a
// negative speed goes the other way) and carries its object along: position on the spline,
// rotation facing along it with the sample's up.
//
// Wrap modes at the ends:
// - Default: stops at the end; onEndReached (percent 1) is raised once on arriving there.
// - Loop: wraps to the other end and then raises onEndReached with the percent holding the
//   overshoot, i.e. (distance past the end) / (spline length) from the start, so a handler that
//   switches to the next spline can carry that distance on.
// - PingPong: turns round at the ends, the overshoot reflected back, and raises the event.
// Moving backward the same rules apply at percent 0 with onBeginningReached.
#pragma once

#include "Engine/Spline/TrackTracer.h"

namespace Engine {

class TrackFollower : public TrackTracer {
public:
    enum class WrapMode { Default, Loop, PingPong };

    WrapMode Wrap() const { return wrap_; }
    void SetWrapMode(WrapMode mode) { wrap_ = mode; }

    float FollowSpeed() const { return followSpeed_; }
    void SetFollowSpeed(float speed) { followSpeed_ = speed; }

    // Whether the follower places its object on the spline (on by default).
    bool MovesObject() const { return movesObject_; }
    void SetMovesObject(bool moves) { movesObject_ = moves; }

    // Moves the object to the current sample now.
    void ApplyToObject();

protected:
    void Advance(float deltaTime) override;

private:
    void ArriveAtEnd(bool atEnd, double overshoot);

    WrapMode wrap_ = WrapMode::Default;
    float followSpeed_ = 1.0f;
    bool movesObject_ = true;
};

} // namespace Engine
