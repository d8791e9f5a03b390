/*
 * Turns linear progress into eased progress and converts eases to and from their text names.
 * EvaluateEase clamps its input first, then picks one closed-form formula; the power and bounce
 * families share the small helpers above it. The name functions use the enum value as an index
 * into one table. Nothing here keeps state, so calls may come in any order.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Math/Mathf.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float BackC1 = 1.70158f;
constexpr float BackC2 = BackC1 * 1.525f;
// Exactly one more than BackC1, so InBack ends on 1: at t = 1 it is BackC3 - BackC1.
constexpr float BackC3 = BackC1 + 1.0f;
// Radians per unit of 10t: one swing takes 3 units, or 0.3 of the progress. ElasticC5 works on
// 20t, so its swing takes 4.5 / 20 = 0.225.
constexpr float ElasticC4 = 2.0f * Mathf::Pi / 3.0f;
constexpr float ElasticC5 = 2.0f * Mathf::Pi / 4.5f;

// Four parabolas that meet at 1. As n1 is d1 squared, the first reaches 1 at t = 1 / d1; the next
// is centred on 1.5 / d1 and dips to 0.75, rising 0.25 to either side.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// In, out and in-out of a power curve.
float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
float InOutPow(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

// Must keep the order of the Ease enumerators, since both name lookups convert between index and
// enum by a plain cast.
constexpr std::array<std::string_view, 31> Names = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

} // namespace

float EvaluateEase(Ease ease, float t) {
    // Also keeps the square roots of the Circ eases from going negative.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Mathf::Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // The formula alone would start at 2^-10, about 0.001, instead of 0.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        return BackC3 * t * t * t - BackC1 * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + BackC3 * u * u * u + BackC1 * u * u;
    }
    case Ease::InOutBack: {
        if (t < 0.5f) return (4.0f * t * t * ((BackC2 + 1.0f) * 2.0f * t - BackC2)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((BackC2 + 1.0f) * u + BackC2) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        // The decaying wave misses 0 at the start by about 0.0005, so the ends are returned
        // exactly.
        if (t <= 0.0f || t >= 1.0f) return t;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ElasticC4);
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * ElasticC4) + 1.0f;
    case Ease::InOutElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * ElasticC5)) / 2.0f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * ElasticC5)) /
                             2.0f +
                         1.0f;
    case Ease::InBounce:
        // The bounce run backwards and flipped; InOutBounce squeezes this form and OutBounce into
        // half the range each.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}

// `ease` must be a declared enumerator, as the index is not checked.
std::string_view EaseName(Ease ease) {
    return Names[static_cast<std::size_t>(ease)];
}

// The match is case-sensitive: "OutBack" is found, "outback" is not.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace Engine
