// Gradient key storage and evaluation.
#include "Engine/Math/Gradient.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Finds the keys around time and blends their values; end values hold outside the keys
// (a NaN time reads as the first key).
template <typename Key, typename Value, typename Blend>
Value Sample(const std::vector<Key>& keys, float time, Value (*valueOf)(const Key&), Blend blend) {
    // Needs at least one key, which Evaluate checks before calling. Once both ends are handled,
    // time lies strictly between the first and last key, so the search below finds a key that has
    // another before it.
    if (!(time > keys.front().time)) return valueOf(keys.front());
    if (!(time < keys.back().time)) return valueOf(keys.back());
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& to = *next;
    const Key& from = *(next - 1);
    const float span = to.time - from.time;
    // Keys at 0.2 and 0.6 sampled at 0.3 give t = 0.1 / 0.4 = 0.25.
    const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
    return blend(valueOf(from), valueOf(to), t);
}

// Passed to Sample as a function pointer, so one search serves both key types.
Color ColorOf(const GradientColorKey& key) {
    return key.color;
}
float AlphaOf(const GradientAlphaKey& key) {
    return key.alpha;
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // The stable sort keeps keys of equal time in the order given, which makes hard steps
    // possible: of two keys at 0.5, times just below blend towards the first, and 0.5 itself
    // starts from the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color result = Color::White();
    if (!colorKeys_.empty()) {
        result = Sample(colorKeys_, time, &ColorOf,
                        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    }
    // Set last, so it replaces the alpha that blending the colour keys left in result.
    result.a = alphaKeys_.empty() ? 1.0f : Sample(alphaKeys_, time, &AlphaOf, [](float a, float b, float t) {
        return Mathf::Lerp(a, b, t);
    });
    return result;
}

} // namespace Engine
