// Colour parsing (valid and malformed strings), HSV conversion and arithmetic.
#include "Engine/Math/Color.h"
#include "Tests/Engine/Math/MathPrinters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Engine {
namespace {

// These tests feed tables of inputs to the Color functions and compare the results with Color's
// own equality. Text parsing returns an optional, so a refused string is an empty result, while
// the numeric overload returns a colour directly. Expected channels are fractions of 255: 0x33 is
// 51, and 51 / 255 = 0.2.
TEST(ColorTest, FromHexStringParsesEveryForm) {
    struct Case {
        std::string_view text;
        Color expected;
    };
    for (const Case& c :
         {Case{"#FF0000", Color::Red()}, Case{"#00ff0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
          Case{"#fff", Color::White()}, Case{"#0000", Color::Clear()},
          Case{"#3366CC", {0.2f, 0.4f, 0.8f, 1.0f}}}) {
        const auto parsed = Color::FromHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(ColorTest, FromHexStringRejectsMalformedText) {
    // Digit counts other than 3, 4, 6 and 8 are refused. "#FF 000" and "#-F0000" have the right
    // length, so they check that each character is a hex digit.
    for (std::string_view bad : {"", "#", "FF0000", "#GG0000", "#12345", "#1234567", "#FF00000000",
                                 " #FF0000", "#FF000", "#FF 000", "#-F0000"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(ColorTest, FromHexNumberIsOpaqueRgb) {
    EXPECT_EQ(Color::FromHex(0x3366CCu), (Color{0.2f, 0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(Color::FromHex(0x000000u), Color::Black());
}

TEST(ColorTest, HsvToRgb) {
    struct Case {
        float h, s, v;
        Color expected;
    };
    // Hue is a fraction of a full turn, so 1 is red again. In the last case the lowest channel is
    // v * (1 - s) = 0.5.
    for (const Case& c :
         {Case{0.0f, 1.0f, 1.0f, Color::Red()}, Case{1.0f / 3.0f, 1.0f, 1.0f, Color::Green()},
          Case{2.0f / 3.0f, 1.0f, 1.0f, Color::Blue()}, Case{0.0f, 0.0f, 0.5f, Color::Gray()},
          Case{1.0f, 1.0f, 1.0f, Color::Red()}, Case{1.0f / 6.0f, 1.0f, 1.0f, {1.0f, 1.0f, 0.0f, 1.0f}},
          Case{0.5f, 0.5f, 1.0f, {0.5f, 1.0f, 1.0f, 1.0f}}}) {
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.expected) << c.h << " " << c.s << " " << c.v;
    }
}

TEST(ColorTest, LerpClampsAndArithmeticIsComponentwise) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color::Gray());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), -1.0f), Color::Clear());
    EXPECT_EQ(Color::White() * Color::Red(), Color::Red());
    EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Alpha is added like the other channels and not clamped, hence 1 + 1 = 2.
    EXPECT_EQ(Color::Red() + Color::Green(), (Color{1.0f, 1.0f, 0.0f, 2.0f}));
    // One 8-bit step must still count as a difference, which limits how tolerant the equality may
    // be.
    EXPECT_NE(Color::Red(), (Color{1.0f, 1.0f / 255.0f, 0.0f, 1.0f}));
}

} // namespace
} // namespace Engine
