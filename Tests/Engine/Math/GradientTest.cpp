// Gradient evaluation at, between and outside its keys, with separate colour and alpha keys.
#include "Engine/Math/Gradient.h"
#include "Tests/Engine/Math/MathPrinters.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class GradientTest : public ::testing::Test {
protected:
    // Keys given out of order on purpose: the gradient sorts them.
    Gradient gradient_{{{Color::Blue(), 1.0f}, {Color::Red(), 0.0f}, {Color::Green(), 0.5f}},
                       {{0.0f, 1.0f}, {1.0f, 0.5f}}};
};

TEST_F(GradientTest, KeysAreSortedByTime) {
    ASSERT_EQ(gradient_.ColorKeys().size(), 3u);
    EXPECT_EQ(gradient_.ColorKeys()[0].time, 0.0f);
    EXPECT_EQ(gradient_.ColorKeys()[1].time, 0.5f);
    EXPECT_EQ(gradient_.ColorKeys()[2].time, 1.0f);
    EXPECT_EQ(gradient_.AlphaKeys()[0].time, 0.5f);
}

TEST_F(GradientTest, EvaluatesAtBetweenAndOutsideKeys) {
    struct Case {
        float time;
        Color expected;
    };
    for (const Case& c : {Case{0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, Case{0.5f, {0.0f, 1.0f, 0.0f, 1.0f}},
                          Case{1.0f, {0.0f, 0.0f, 1.0f, 0.0f}}, Case{0.25f, {0.5f, 0.5f, 0.0f, 1.0f}},
                          Case{0.75f, {0.0f, 0.5f, 0.5f, 0.5f}}, Case{-3.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
                          Case{7.0f, {0.0f, 0.0f, 1.0f, 0.0f}}}) {
        EXPECT_EQ(gradient_.Evaluate(c.time), c.expected) << "time " << c.time;
    }
}

TEST(GradientDefaultsTest, EmptyKeysGiveOpaqueWhite) {
    const Gradient empty;
    EXPECT_EQ(empty.Evaluate(0.3f), Color::White());
    const Gradient alphaOnly{{}, {{0.25f, 0.0f}}};
    EXPECT_EQ(alphaOnly.Evaluate(0.9f), (Color{1.0f, 1.0f, 1.0f, 0.25f}));
    // A colour key's own alpha is not used; with no alpha keys the result is opaque.
    const Gradient colorOnly{{{Color{0.2f, 0.4f, 0.6f, 0.0f}, 0.5f}}, {}};
    EXPECT_EQ(colorOnly.Evaluate(0.0f), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(colorOnly.Evaluate(1.0f), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

} // namespace
} // namespace Engine
