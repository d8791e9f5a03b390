// Linear RGBA colour with float channels in [0, 1]: vertex colours, materials, UI tints and fades.
// Depends on Mathf.
#pragma once

#include "Engine/Math/Mathf.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warmer yellow than pure (1, 1, 0), as the content's tints were chosen against it.
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // 0xRRGGBB, opaque.
    static constexpr Color FromHex(std::uint32_t rgb) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                1.0f};
    }
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; anything else (including no '#') gives nullopt.
    static std::optional<Color> FromHex(std::string_view text);

    // Hue, saturation and value each in [0, 1]; hue wraps.
    static Color HSVToRGB(float h, float s, float v);
};

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

// Tolerance well below one 8-bit step, so colours that display the same compare equal.
constexpr bool operator==(Color a, Color b) {
    constexpr float tolerance = 1e-4f;
    return Mathf::Abs(a.r - b.r) < tolerance && Mathf::Abs(a.g - b.g) < tolerance &&
           Mathf::Abs(a.b - b.b) < tolerance && Mathf::Abs(a.a - b.a) < tolerance;
}
constexpr bool operator!=(Color a, Color b) {
    return !(a == b);
}

} // namespace Engine
