/*
 * Turns calls on a handle into changes of the core behind it, and builds the cores that the
 * factories return. Each control locks its weak pointer through Live and does nothing when that
 * gives null. The factories choose a core type, then pass it through Start, which sets the
 * duration, registers it with the runner and wraps it in a handle. The template bodies live here,
 * so the explicit instantiations fix which handle and value types can link.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/Tween/ValueTween.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// Animates nothing: the timeline alone, for delayed calls.
class EmptyTween final : public detail::TweenCore {
protected:
    // The duration is still counted and completion still fires, which is all a delayed call needs.
    void Evaluate(float, bool, bool) override {}
};

void WarnNestedTiming() {
    Log::Warning("Tween: the timing of a tween inside a sequence is fixed");
}

} // namespace

// Gives null for an empty handle, for an expired core, and for a tween whose outermost sequence
// was killed. The returned pointer also keeps the core alive for the whole call, even if a
// callback makes others release it.
template <class Self> std::shared_ptr<detail::TweenCore> TweenControls<Self>::Live() const {
    auto core = core_.lock();
    return core && !core->RootKilled() ? core : nullptr;
}

template <class Self> Self& TweenControls<Self>::SetEase(Ease ease) {
    if (auto core = Live()) {
        core->ease = ease;
        // EasedProgress prefers a curve to the named ease, so a curve left in place would hide the
        // new setting.
        core->curve.reset();
    }
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
    // The curve is copied into shared storage, so the caller's object may change or go away
    // afterwards.
    if (auto core = Live()) core->curve = std::make_shared<const AnimationCurve>(curve);
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto core = Live()) {
        // A tween inside a sequence keeps the delay it had when added; the call only logs a
        // warning.
        if (core->parent)
            WarnNestedTiming();
        else
            core->delay = std::max(seconds, 0.0f);
    }
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto core = Live()) {
        if (core->parent) {
            WarnNestedTiming();
        } else {
            // Any negative count becomes -1 and zero becomes one loop: -5 gives -1, 0 gives 1, 3
            // stays 3. LoopOf relies on a finite count being at least 1.
            core->loops = loops < 0 ? -1 : std::max(loops, 1);
            core->loopType = type;
        }
    }
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (auto core = Live()) core->unscaled = unscaled;
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetTarget(const void* target) {
    if (auto core = Live()) core->target = target;
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    // Read only when a step has completed the tween, so it can still be changed while the tween
    // plays.
    if (auto core = Live()) core->autoKill = autoKill;
    return Me();
}

template <class Self> Self& TweenControls<Self>::SetLink(std::function<bool()> alive) {
    if (auto core = Live()) core->link = std::move(alive);
    return Me();
}

template <class Self> Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (auto core = Live()) core->onComplete = std::move(callback);
    return Me();
}

template <class Self> Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (auto core = Live()) core->onUpdate = std::move(callback);
    return Me();
}

template <class Self> Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (auto core = Live()) core->onKill = std::move(callback);
    return Me();
}

template <class Self> void TweenControls<Self>::Kill(bool complete) {
    // The core itself refuses this for a tween inside a sequence and logs a warning; Complete,
    // Restart, PlayForward and PlayBackwards do the same.
    if (auto core = Live()) core->Kill(complete);
}

template <class Self> void TweenControls<Self>::Complete() {
    if (auto core = Live()) core->Complete();
}

template <class Self> void TweenControls<Self>::Pause() {
    if (auto core = Live()) core->playing = false;
}

template <class Self> void TweenControls<Self>::Play() {
    // Resumes in whichever direction was last set; PlayForward and PlayBackwards also choose the
    // direction.
    if (auto core = Live()) core->playing = true;
}

template <class Self> void TweenControls<Self>::PlayForward() {
    if (auto core = Live()) core->PlayForward();
}

template <class Self> void TweenControls<Self>::PlayBackwards() {
    if (auto core = Live()) core->PlayBackwards();
}

template <class Self> void TweenControls<Self>::Restart() {
    if (auto core = Live()) core->Restart();
}

template <class Self> bool TweenControls<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self> bool TweenControls<Self>::IsPlaying() const {
    auto core = Live();
    return core && core->playing;
}

template <class Self> bool TweenControls<Self>::IsComplete() const {
    auto core = Live();
    // A root tween with auto-kill reads true only during its last step, such as inside OnComplete,
    // since a killed one has no live core. Use SetAutoKill(false) to poll for completion later.
    return core && core->IsComplete();
}

template <class Self> float TweenControls<Self>::Duration(bool includeLoops) const {
    auto core = Live();
    if (!core) return 0.0f;
    if (!includeLoops) return core->duration;
    // TotalDuration counts an endless tween as one loop, so infinity is supplied here. Three loops
    // of 0.5 s give 1.5, or 0.5 without loops.
    return core->Infinite() ? std::numeric_limits<float>::infinity() : core->TotalDuration();
}

template <class Self> float TweenControls<Self>::Delay() const {
    auto core = Live();
    return core ? core->delay : 0.0f;
}

template <class Self> float TweenControls<Self>::Elapsed() const {
    auto core = Live();
    return core ? core->Elapsed() : 0.0f;
}

template <class Self> const void* TweenControls<Self>::Target() const {
    auto core = Live();
    return core ? core->target : nullptr;
}

template class TweenControls<Tween>;
template class TweenControls<Sequence>;

namespace detail {

namespace {

Tween Start(std::shared_ptr<TweenCore> core, float duration) {
    // A negative duration becomes zero, which the core treats as a tween that arrives in a single
    // step. The returned handle is weak and does not keep the core alive.
    core->duration = std::max(duration, 0.0f);
    TweenRunner::Register(core);
    return Tween(core);
}

} // namespace

// An int gets the counter core, which must visit every integer; the other types share the
// interpolating one.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    using Core = std::conditional_t<std::is_same_v<T, int>, IntCounterTween, ValueTween<T>>;
    return Start(std::make_shared<Core>(std::move(getter), std::move(setter), endValue), duration);
}

template <class T>
Tween MakePunchTween(std::function<T()> getter, std::function<void(T)> setter, T amount, float duration,
                     int vibrato, float elasticity) {
    return Start(
        std::make_shared<PunchTween<T>>(std::move(getter), std::move(setter), amount, vibrato, elasticity),
        duration);
}

// This list must match IsTweenable: a type allowed there but absent here compiles and then fails
// to link.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                       float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                       float);
template Tween MakeValueTween<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                          Quaternion, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
// The same holds for IsPunchable and these three.
template Tween MakePunchTween<float>(std::function<float()>, std::function<void(float)>, float, float, int,
                                     float);
template Tween MakePunchTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float,
                                       int, float);
template Tween MakePunchTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float,
                                       int, float);

} // namespace detail

// The wait is the tween's duration, not its delay, so the callback is simply its completion.
// Killing the handle first drops the call, while Complete runs it at once. A delay of zero fires
// on the first tick.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
    auto core = std::make_shared<EmptyTween>();
    core->onComplete = std::move(callback);
    return detail::Start(core, delay);
}

} // namespace Engine
