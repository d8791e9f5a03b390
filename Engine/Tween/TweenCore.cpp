/*
 * Moves a play head over a tween's loops and turns its position into progress for the derived
 * class's Evaluate. A root tween is advanced by Tick, a tween inside a sequence by MoveAsChild,
 * and both go through MoveTo, which runs Startup on the first move. MoveTo notes an arrival in
 * justCompleted_, and FinishRootStep then kills or pauses a root tween. Setters and callbacks may
 * kill the tween midway, so the killed state is read again between steps.
 */
#include "Engine/Tween/TweenCore.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {

namespace {

void WarnNested() {
    Log::Warning("Tween: a tween inside a sequence is controlled through its sequence");
}

} // namespace

void Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

float TweenCore::TotalDuration() const {
    return Infinite() ? duration : duration * static_cast<float>(loops);
}

float TweenCore::EndPosition() const {
    // Infinity leaves the play head of an endless tween unclamped by the std::min calls in Tick
    // and MoveAsChild.
    return Infinite() ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

float TweenCore::EasedProgress(float linear) const {
    return curve ? curve->Evaluate(linear) : EvaluateEase(ease, linear);
}

bool TweenCore::RootKilled() const {
    const TweenCore* root = this;
    while (root->parent)
        root = root->parent;
    return root->killed;
}

int TweenCore::LoopOf(float position) const {
    if (duration <= 0.0f) return 0;
    int loop = static_cast<int>(std::floor(position / duration));
    // The exact end belongs to the last loop: with duration 2 and 3 loops, position 6 gives floor
    // 3, clamped to loop 2.
    if (!Infinite()) loop = std::min(loop, loops - 1);
    return std::max(loop, 0);
}

void TweenCore::EvaluateLoop(int loop, float position, bool jump, bool silent) {
    // The loop is passed in because a boundary belongs to two loops: with duration 2, position 2
    // is the end of loop 0 (u = 2) but the start of loop 1 (u = 0). In a yoyo, position 2.5 in
    // loop 1 gives u = 0.5, head 1.5 and progress 0.75.
    const float u = std::clamp(position - static_cast<float>(loop) * duration, 0.0f, duration);
    const float head = loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - u : u;
    Evaluate(head / duration, jump, silent);
    evaluated_ = true;
}

void TweenCore::MoveTo(float position, bool arrived, bool silent, bool jump) {
    if (!started_) {
        started_ = true;
        Startup();
    }
    const float from = position_;
    position_ = position;
    if (duration <= 0.0f) {
        Evaluate(arrived ? 1.0f : 0.0f, true, silent);
        evaluated_ = true;
    } else {
        const int fromLoop = LoopOf(from);
        const int toLoop = LoopOf(position);
        if (jump || std::abs(toLoop - fromLoop) > 1) {
            EvaluateLoop(toLoop, position, true, silent);
        } else if (toLoop == fromLoop) {
            EvaluateLoop(toLoop, position, false, silent);
        } else {
            // Crossing one loop boundary: finish the old loop, then (Restart) jump to the new
            // loop's far end before travelling through it.
            const bool forward = toLoop > fromLoop;
            // The same boundary serves both directions: with duration 2, moving from 1.5 to 2.5 or
            // back again crosses 2.
            const float boundary = static_cast<float>(forward ? toLoop : fromLoop) * duration;
            EvaluateLoop(fromLoop, boundary, false, silent);
            if (RootKilled()) return;
            // A yoyo needs no jump, since both loops have the same value at their shared boundary.
            if (loopType == LoopType::Restart) {
                EvaluateLoop(toLoop, boundary, true, true);
                if (RootKilled()) return;
            }
            EvaluateLoop(toLoop, position, false, silent);
        }
        // Infinite loops keep the play head small; an even number of loops keeps the yoyo phase.
        if (Infinite() && position_ >= 2.0f * duration) position_ = std::fmod(position_, 2.0f * duration);
    }
    if (RootKilled()) return;
    if (!silent) Invoke(onUpdate);
    if (RootKilled()) return;
    const bool atEnd = !Infinite() && (duration > 0.0f ? position >= EndPosition() : arrived);
    if (!atEnd) {
        // Leaving the end re-arms completion, so onComplete fires once per arrival and not on each
        // move that stays there.
        completed_ = false;
    } else if (!completed_) {
        completed_ = true;
        justCompleted_ = true;
        if (!silent) Invoke(onComplete);
    }
}

void TweenCore::FinishRootStep() {
    if (!justCompleted_ || killed) return;
    justCompleted_ = false;
    if (autoKill)
        Kill(false);
    else
        playing = false;
}

void TweenCore::Tick(float delta) {
    if (killed || !playing) return;
    if (!LinkAlive()) {
        Kill(false);
        return;
    }
    if (!backwards && completed_) {
        playing = false;
        return;
    }
    if (!backwards && delayElapsed_ < delay) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay) return;
        // Only the time left over after the delay moves the play head: delay 0.5, elapsed 0.4 and
        // delta 0.3 leave 0.2.
        delta = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    if (backwards) {
        MoveTo(std::max(position_ - delta, 0.0f), false, false, false);
        // Arriving back at the start pauses the tween even with autoKill set, so it can be played
        // again.
        if (!killed && position_ <= 0.0f) playing = false;
    } else {
        MoveTo(std::min(position_ + delta, EndPosition()), true, false, false);
    }
    FinishRootStep();
}

void TweenCore::MoveAsChild(float local, bool silent, bool jump) {
    if (!LinkAlive()) return;
    if (local < 0.0f) {
        // A zero-length tween stays at position 0, so completed_ tells whether it has to be put
        // back to its start.
        const bool away = position_ > 0.0f || (duration <= 0.0f && completed_);
        if (evaluated_ && away) MoveTo(0.0f, false, silent, true);
        return;
    }
    const float next = std::min(local, EndPosition());
    // Skips a child already in place, so its setter and callbacks don't repeat while the parent
    // moves on.
    if (evaluated_ && next == position_ && (duration > 0.0f || completed_)) return;
    MoveTo(next, true, silent, jump);
    // The flag is meant for FinishRootStep; a child is neither killed nor paused on its own
    // arrival.
    justCompleted_ = false;
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (parent) return WarnNested();
    if (complete) {
        Complete();
        // With autoKill, Complete has already killed the tween and run onKill.
        if (killed) return;
    }
    // Set before onKill runs, so a Kill from inside that callback returns at once.
    killed = true;
    playing = false;
    Invoke(onKill);
}

void TweenCore::Complete() {
    if (killed) return;
    if (parent) return WarnNested();
    if (!LinkAlive()) return Kill(false);
    delayElapsed_ = delay;
    backwards = false;
    if (Infinite()) {
        // Endless loops end at the end of the loop they are in.
        MoveTo(static_cast<float>(LoopOf(position_) + 1) * duration, true, false, false);
        if (RootKilled()) return;
        // MoveTo never counts an endless tween as arrived, so completion is recorded here for
        // FinishRootStep.
        completed_ = true;
        justCompleted_ = true;
        Invoke(onComplete);
        if (killed) return;
    } else if (!completed_) {
        MoveTo(EndPosition(), true, false, false);
        if (killed) return;
    }
    FinishRootStep();
}

void TweenCore::Restart() {
    if (killed) return;
    if (parent) return WarnNested();
    // A tween that has not started is left alone, as moving it would run Startup before the delay
    // has passed. One that has started keeps the start value it captured the first time.
    if (started_) MoveTo(0.0f, false, true, true);
    if (killed) return;
    delayElapsed_ = 0.0f;
    completed_ = false;
    justCompleted_ = false;
    backwards = false;
    playing = true;
}

void TweenCore::PlayForward() {
    if (killed) return;
    if (parent) return WarnNested();
    backwards = false;
    playing = true;
}

void TweenCore::PlayBackwards() {
    if (killed) return;
    if (parent) return WarnNested();
    backwards = true;
    playing = true;
}

} // namespace Engine::detail
