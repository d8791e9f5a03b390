// Tween handles and the factories that make tweens. A handle is a weak reference: it reads as
// inactive once its tween is killed or finished, and every call on a dead handle does nothing.
//
//   Tween t = Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.4f)
//                 .SetEase(Ease::OutBack)
//                 .OnComplete([] { ... });
//
// New tweens play automatically from the next TweenRunner::Tick; start values are read from the
// getter when a tween starts (after its delay). Main thread only.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenCore.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

// The controls shared by Tween and Sequence. Setters return the handle for chaining.
template <class Self> class TweenControls {
public:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Tweens default to OutQuad, sequences to Linear.
    Self& SetEase(Ease ease);
    // An authored curve over 0..1 as the ease.
    Self& SetEase(const AnimationCurve& curve);
    Self& SetDelay(float seconds);
    // `loops` = -1 loops for ever; inside a sequence endless loops play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on real time, unaffected by the time scale.
    Self& SetUpdate(bool unscaled);
    // Any id; TweenRunner::KillAll(target) finds the tween by it.
    Self& SetTarget(const void* target);
    // True (default): killed once complete. False: stays, paused at the end, to play again.
    Self& SetAutoKill(bool autoKill);
    // The tween ends, killed without completing, as soon as `alive` says false (the object it
    // animates is gone).
    Self& SetLink(std::function<bool()> alive);
    Self& OnComplete(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // Stops the tween for good; with `complete` it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false);
    // Jumps to the end at once and runs OnComplete; an endless tween ends its current loop.
    void Complete();
    void Pause();
    void Play();
    void PlayForward();
    // Plays back towards the start, where it pauses (not killed).
    void PlayBackwards();
    // Rewinds to the start values and plays again, delay included.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of all loops (infinity for endless loops) or of one loop; delay excluded.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    float Elapsed() const;
    const void* Target() const;

    std::weak_ptr<detail::TweenCore> Core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> Live() const;

private:
    Self& Me() { return static_cast<Self&>(*this); }

    std::weak_ptr<detail::TweenCore> core_;
};

class Tween : public TweenControls<Tween> {
public:
    using TweenControls::TweenControls;
};

namespace detail {
template <class T>
constexpr bool IsTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;
template <class T>
constexpr bool IsPunchable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);
template <class T>
Tween MakePunchTween(std::function<T()> getter, std::function<void(T)> setter, T amount, float duration,
                     int vibrato, float elasticity);

template <class Getter> using GetterValue = std::decay_t<std::invoke_result_t<Getter&>>;
} // namespace detail

namespace Tweens {

// Tweens whatever the getter reads and the setter writes (float, int, Vector2, Vector3,
// Quaternion, Color) from its value at the start to `endValue`. An int tween is a counter: the
// setter hears every integer from the start value to the end value exactly once, in order.
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, detail::GetterValue<Getter> endValue, float duration) {
    using T = detail::GetterValue<Getter>;
    static_assert(detail::IsTweenable<T>, "tweens animate float, int, Vector2, Vector3, Quaternion or Color");
    return detail::MakeValueTween<T>(std::function<T()>(std::move(getter)),
                                     std::function<void(T)>(std::move(setter)), endValue, duration);
}

// Shakes the value around its start by up to `amount` and brings it back exactly to the start.
// `vibrato`: how many times it swings; `elasticity` 0..1: how far it swings past the start.
template <class Getter, class Setter>
Tween Punch(Getter getter, Setter setter, detail::GetterValue<Getter> amount, float duration,
            int vibrato = 10, float elasticity = 1.0f) {
    using T = detail::GetterValue<Getter>;
    static_assert(detail::IsPunchable<T>, "punches animate float, Vector2 or Vector3");
    return detail::MakePunchTween<T>(std::function<T()>(std::move(getter)),
                                     std::function<void(T)>(std::move(setter)), amount, duration, vibrato,
                                     elasticity);
}

// Calls `callback` after `delay` seconds (scaled time unless SetUpdate(true)).
Tween DelayedCall(float delay, std::function<void()> callback);

} // namespace Tweens
} // namespace Engine
