// Tweens of one value reached through a getter and a setter: interpolation from the value at the
// start to an end value, integer counters that report every integer they pass, and punches that
// shake around the start value and come back to it. Internal; made through Tweens::To and
// Tweens::Punch (Tween.h).
#pragma once

#include "Engine/Tween/TweenCore.h"

#include <functional>

namespace Engine::detail {

template <class T> class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

protected:
    void Startup() override;
    void Evaluate(float progress, bool jump, bool silent) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
};

// Counts from the start value to the end value and calls the setter once for every integer it
// passes, in order, even when a frame skips several.
class IntCounterTween final : public TweenCore {
public:
    IntCounterTween(std::function<int()> getter, std::function<void(int)> setter, int endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

protected:
    void Startup() override;
    void Evaluate(float progress, bool jump, bool silent) override;

private:
    std::function<int()> getter_;
    std::function<void(int)> setter_;
    int end_;
    int start_ = 0;
    int last_ = 0;
};

// start + amount × a decaying wave that is 0 at both ends.
template <class T> class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<T()> getter, std::function<void(T)> setter, T amount, int vibrato,
               float elasticity)
        : getter_(std::move(getter)), setter_(std::move(setter)), amount_(amount), vibrato_(vibrato),
          elasticity_(elasticity) {}

protected:
    void Startup() override;
    void Evaluate(float progress, bool jump, bool silent) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T amount_;
    int vibrato_;
    float elasticity_;
    T start_{};
};

// The punch wave at eased progress s: `vibrato` half-waves, alternately towards the punch and
// (scaled by elasticity) away from it, each smaller than the one before; exactly 0 at s = 0 and 1.
float PunchWave(float s, int vibrato, float elasticity);

} // namespace Engine::detail
