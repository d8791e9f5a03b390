#include "Engine/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Of keys at the same time the one given last wins.
    std::vector<CurveKey> unique;
    for (const CurveKey& key : keys_) {
        if (!unique.empty() && unique.back().time == key.time)
            unique.back() = key;
        else
            unique.push_back(key);
    }
    keys_ = std::move(unique);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Smooth);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Linear);
}

// Tangent at an inner key: the mean of the neighbouring segment slopes, flat at the ends and where
// the curve turns, and limited so the cubic never overshoots its keys (monotone cubic).
float AnimationCurve::Slope(std::size_t i) const {
    if (i == 0 || i + 1 >= keys_.size()) return 0.0f;
    const float before = (keys_[i].value - keys_[i - 1].value) / (keys_[i].time - keys_[i - 1].time);
    const float after = (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    if (before * after <= 0.0f) return 0.0f;
    const float mean = (before + after) / 2.0f;
    const float limit = 3.0f * std::min(std::abs(before), std::abs(after));
    return std::clamp(mean, -limit, limit);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const CurveKey& a = keys_[i];
    const CurveKey& b = keys_[i + 1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (interpolation_ == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
    // Cubic Hermite between the two keys.
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * Slope(i) + h01 * b.value + h11 * span * Slope(i + 1);
}

} // namespace Engine
