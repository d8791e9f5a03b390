// Known answers for the scalar helpers, including the wrap-around and rounding edge cases.
#include "Engine/Math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Engine {
namespace {

// Each test runs one or a few Mathf functions over inputs with answers worked out by hand, mostly
// at the edges: negative input, exact multiples, equal ends and values too large for an int. The
// two-argument functions share this table row, and the others declare their own. The SmoothDamp
// tests differ in that they feed value and velocity back in step after step, as a frame loop
// would.
struct Case2 {
    float a, b, expected;
};

// The result lies from 0 up to but not including the length: -0.5 becomes 1.5, and 4 over a length
// of 2 becomes 0.
TEST(MathfTest, RepeatWrapsIntoRange) {
    for (const Case2& c : {Case2{5.5f, 2.0f, 1.5f}, Case2{-0.5f, 2.0f, 1.5f}, Case2{4.0f, 2.0f, 0.0f},
                           Case2{0.0f, 3.0f, 0.0f}, Case2{-3.0f, 3.0f, 0.0f}}) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << "Repeat(" << c.a << ", " << c.b << ")";
    }
}

// A full cycle is twice the length. For 5 over 2, 5 wraps to 1 in a cycle of 4; -1 wraps to 3,
// which is 1 on the way back.
TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    for (const Case2& c : {Case2{1.5f, 2.0f, 1.5f}, Case2{2.0f, 2.0f, 2.0f}, Case2{3.0f, 2.0f, 1.0f},
                           Case2{5.0f, 2.0f, 1.0f}, Case2{4.0f, 2.0f, 0.0f}, Case2{-1.0f, 2.0f, 1.0f}}) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << "PingPong(" << c.a << ", " << c.b << ")";
    }
}

// From 10 to 350 is 340 forwards or 20 back, so the answer is -20. An exact half turn comes out as
// +180.
TEST(MathfTest, DeltaAngleTakesTheShortWay) {
    for (const Case2& c :
         {Case2{10.0f, 350.0f, -20.0f}, Case2{350.0f, 10.0f, 20.0f}, Case2{0.0f, 180.0f, 180.0f},
          Case2{0.0f, 540.0f, 180.0f}, Case2{0.0f, -190.0f, 170.0f}, Case2{720.0f, 0.0f, 0.0f},
          Case2{-45.0f, 45.0f, 90.0f}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f)
            << "DeltaAngle(" << c.a << ", " << c.b << ")";
    }
}

TEST(MathfTest, AngleInterpolationCrossesZero) {
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The limit of 50 exceeds the 20 degrees left, so the target is returned as given, 10 and not
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(MathfTest, MoveTowardsStepsWithoutOvershoot) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    for (const Case& c : {Case{0.0f, 10.0f, 3.0f, 3.0f}, Case{0.0f, -10.0f, 3.0f, -3.0f},
                          Case{9.0f, 10.0f, 3.0f, 10.0f}, Case{5.0f, 5.0f, 1.0f, 5.0f}}) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
}

TEST(MathfTest, ClampedInterpolation) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero; the answer is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, FloatToIntConversions) {
    struct Case {
        float value;
        int trunc, floor, ceil, round;
    };
    // Exact halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    for (const Case& c : {Case{1.7f, 1, 1, 2, 2}, Case{-1.7f, -1, -2, -1, -2}, Case{-0.5f, 0, -1, 0, 0},
                          Case{2.5f, 2, 2, 3, 2}, Case{3.5f, 3, 3, 4, 4}, Case{-2.5f, -2, -3, -2, -2}}) {
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.trunc) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    }
}

// Casting an out-of-range float or a NaN to int is undefined in C++, so these results must come
// from explicit handling.
TEST(MathfTest, FloatToIntSaturatesOutOfRange) {
    EXPECT_EQ(Mathf::TruncToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::TruncToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::TruncToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The gap of 0.5 passes at a million, while 0.001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int step = 0; step < 200; ++step) {
        // `velocity` is updated by the call and must be kept between steps. 200 steps of 0.02 make
        // 4 seconds.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_GE(value, previous) << "step " << step;
        ASSERT_LE(value, 10.0f) << "step " << step;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int step = 0; step < 50; ++step)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.02f);
    // One second at a top speed of 2.
    EXPECT_LE(value, 2.0f + 1e-3f);
    // The lower bound shows that the value really travels at nearly the top speed instead of
    // standing still.
    EXPECT_GT(value, 1.5f);
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeStaysPut) {
    float velocity = 3.0f;
    // With no time passed, working out a speed as distance over time would divide by zero, so the
    // velocity is checked to be finite.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_TRUE(std::isfinite(velocity));
}

} // namespace
} // namespace Engine
