// An authored curve: (time, value) keys joined linearly or smoothly. Used as a custom tween ease
// and anywhere a designer maps one number to another (fades, press animations, shine sweeps).
#pragma once

#include <vector>

namespace Engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

enum class CurveInterpolation {
    Linear, // straight lines between keys
    Smooth, // cubic through the keys: flat at the ends and at turning points, no overshoot
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys sharing a time keep the last one given.
    explicit AnimationCurve(std::vector<CurveKey> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Smooth);

    // The designer's default "ease in-out" curve: smooth from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Before the first key and after the last the end values hold; an empty curve gives 0.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }
    CurveInterpolation Interpolation() const { return interpolation_; }

private:
    float Slope(std::size_t i) const;

    std::vector<CurveKey> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Smooth;
};

} // namespace Engine
