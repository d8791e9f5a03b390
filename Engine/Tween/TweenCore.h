// The timeline every tween and sequence shares: delay, duration, loops, direction, ease, the
// callbacks, and moving the play head. Internal to the tween library; game code holds a Tween or
// Sequence handle (Tween.h) instead.
#pragma once

#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

enum class LoopType {
    Restart, // every loop plays from the start again
    Yoyo,    // every other loop plays backwards
};

namespace detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f; // one loop
    float delay = 0.0f;    // before the first loop only
    int loops = 1;         // -1 plays for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve; // replaces `ease` when set
    bool unscaled = false;
    bool autoKill = true;
    const void* target = nullptr;
    std::function<void()> onComplete, onUpdate, onKill;
    std::function<bool()> link; // the tween ends (killed) once this says false

    // State.
    TweenCore* parent = nullptr; // the sequence it was added to
    bool killed = false;
    bool playing = true;
    bool backwards = false;

    bool Infinite() const { return loops < 0; }
    float TotalDuration() const; // all loops, delay excluded; infinite loops: one loop
    float Elapsed() const { return position_; }
    bool IsComplete() const { return completed_; }
    bool Started() const { return started_; }
    float EasedProgress(float linear) const;

    // A root tween: advance by its frame delta.
    void Tick(float delta);
    void Kill(bool complete);
    void Complete();
    void Restart();
    void PlayForward();
    void PlayBackwards();

    // Driven by a parent sequence: `local` is the parent's play head minus this tween's start
    // (delay included); negative means not reached. `silent` suppresses callbacks; `jump` means
    // the play head teleports (a rewind) instead of travelling.
    void MoveAsChild(float local, bool silent, bool jump);
    bool LinkAlive() const { return !link || link(); }
    // Killed itself or through the sequence it belongs to.
    bool RootKilled() const;

protected:
    // Captures start values; called once, when the tween first starts after its delay.
    virtual void Startup() {}
    // Applies one loop's linear progress (0..1). `jump` means the value did not travel there
    // continuously (a loop restart or a rewind).
    virtual void Evaluate(float progress, bool jump, bool silent) = 0;

private:
    float EndPosition() const;
    // `arrived` only matters for a zero-length tween: true puts it at its end.
    void MoveTo(float position, bool arrived, bool silent, bool jump);
    void EvaluateLoop(int loop, float position, bool jump, bool silent);
    int LoopOf(float position) const;
    void FinishRootStep();

    float position_ = 0.0f; // play head over all loops
    float delayElapsed_ = 0.0f;
    bool started_ = false;
    bool evaluated_ = false;
    bool completed_ = false;
    bool justCompleted_ = false;
};

// Calls a callback through a copy, so the callback may replace or clear itself.
void Invoke(const std::function<void()>& callback);

} // namespace detail
} // namespace Engine
