// Colour parsing and conversion.
#include "Engine/Math/Color.h"

namespace Engine {
namespace {

// Turns text and hue-based descriptions into float RGBA colours. The text path checks the leading
// '#' and the digit count, then reads characters through a helper that yields 0 to 15 or nothing,
// so one bad digit rejects the whole string. The hue path is separate, and neither keeps state
// between calls.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;

    // Short forms repeat each digit: "#f80" is "#ff8800".
    const bool shortForm = count <= 4;
    const std::size_t channels = shortForm ? count : count / 2;
    // Alpha starts at 1, so the forms without an alpha channel come out opaque.
    float values[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const auto d = HexDigit(digits[i]);
            if (!d) return std::nullopt;
            // d * 17 equals d * 16 + d: '8' gives 136, which is 0x88, and 'f' gives 255.
            value = *d * 17;
        } else {
            const auto hi = HexDigit(digits[i * 2]);
            const auto lo = HexDigit(digits[i * 2 + 1]);
            if (!hi || !lo) return std::nullopt;
            value = *hi * 16 + *lo;
        }
        values[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{values[0], values[1], values[2], values[3]};
}

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    s = Mathf::Clamp01(s);
    // A tiny negative hue can round up to exactly 1 in Repeat, making h 6. The cap keeps it in
    // sector 5 with f = 1, which gives (v, p, p), the same colour as hue 0.
    const int sector = Mathf::Min(Mathf::FloorToInt(h), 5);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

} // namespace Engine
