/*
 * Turns tween progress into setter calls. Startup reads the getter once, and Evaluate works from
 * that stored start, so changes made to the value elsewhere are overwritten on the next step.
 * Value tweens interpolate towards an end, counters walk through integers, and punches add a
 * scaled PunchWave to the start.
 */
#include "Engine/Tween/ValueTween.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

namespace {

// Unclamped, so overshooting eases (Back, Elastic) overshoot the value too.
float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
Color Interpolate(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

} // namespace

template <class T> void ValueTween<T>::Startup() {
    start_ = getter_();
}

template <class T> void ValueTween<T>::Evaluate(float progress, bool, bool) {
    // The exact end value at the end, whatever rounding the interpolation does.
    const float eased = EasedProgress(progress);
    // A curve whose last value is 0.5 still interpolates at progress 1 and finishes halfway.
    setter_(progress >= 1.0f && eased == 1.0f ? end_ : Interpolate(start_, end_, eased));
}

// The member templates are defined in this source file, so a further value type needs its own
// instantiation here to link.
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Quaternion>;
template class ValueTween<Color>;

void IntCounterTween::Startup() {
    start_ = getter_();
    last_ = start_;
    // Reports the start value itself, since the stepping in Evaluate begins with the integer after
    // it.
    setter_(start_);
}

void IntCounterTween::Evaluate(float progress, bool jump, bool) {
    // Double keeps the difference of two ints from overflowing and holds integers above 16777216
    // that float would round.
    const double exact = start_ + (static_cast<double>(end_) - start_) * EasedProgress(progress);
    const int value = static_cast<int>(std::nearbyint(exact));
    // A jump reports just the value it lands on, not the integers between.
    if (jump) {
        if (value != last_) setter_(value);
        last_ = value;
        return;
    }
    // Step through every integer between the last reported value and the new one.
    while (last_ != value && !RootKilled()) {
        // From 3 to 6 the setter gets 4, 5 and 6; the loop stops early if a setter call kills the
        // tween.
        last_ += value > last_ ? 1 : -1;
        setter_(last_);
    }
}

float PunchWave(float s, int vibrato, float elasticity) {
    if (s <= 0.0f || s >= 1.0f) return 0.0f;
    const int halfWaves = std::max(vibrato, 1);
    const float scaled = s * static_cast<float>(halfWaves);
    // With vibrato 4, elasticity 0.5 and s = 0.375, scaled is 1.5, so index is 1, decay 0.75, side
    // -0.5 and the sine 1, giving -0.375.
    const int index = std::min(static_cast<int>(scaled), halfWaves - 1);
    const float decay = static_cast<float>(halfWaves - index) / static_cast<float>(halfWaves);
    const float side = index % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return decay * side * std::sin(Mathf::Pi * (scaled - static_cast<float>(index)));
}

template <class T> void PunchTween<T>::Startup() {
    start_ = getter_();
}

template <class T> void PunchTween<T>::Evaluate(float progress, bool, bool) {
    // Tests the linear progress, so the start value returns exactly even when a curve does not end
    // at 1.
    if (progress <= 0.0f || progress >= 1.0f) {
        setter_(start_);
        return;
    }
    setter_(start_ + amount_ * PunchWave(EasedProgress(progress), vibrato_, elasticity_));
}

template class PunchTween<float>;
template class PunchTween<Vector2>;
template class PunchTween<Vector3>;

} // namespace Engine::detail
