/*
 * Checks what a curve built from time and value keys returns between, at and outside those keys,
 * and how its constructor orders and merges them.
 */
#include "Engine/Tween/AnimationCurve.h"

#include <gtest/gtest.h>

using Engine::AnimationCurve;
using Engine::CurveInterpolation;

namespace {

TEST(AnimationCurve, EaseInOutIsSmoothStep) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    // Smoothstep is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, HoldsEndValuesOutsideItsKeys) {
    const AnimationCurve curve({{1.0f, 2.0f}, {3.0f, 6.0f}}, CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 6.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 3.0f}}).Evaluate(0.0f), 3.0f);
}

TEST(AnimationCurve, SortsKeysAndKeepsTheLastOfEqualTimes) {
    const AnimationCurve curve({{1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 4.0f}}, CurveInterpolation::Linear);
    ASSERT_EQ(curve.Keys().size(), 2u);
    // The key (1, 4) replaces (1, 1), so the midpoint is 2; keeping the earlier one would give
    // 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
}

TEST(AnimationCurve, SmoothCurvePassesThroughKeysWithoutOvershoot) {
    const AnimationCurve curve({{0.0f, 0.0f}, {0.2f, 0.9f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    // Sampling between the keys matters because a smooth curve can hit its keys and still swing
    // past them.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_GE(curve.Evaluate(t), -1e-6f) << t;
        EXPECT_LE(curve.Evaluate(t), 1.0f + 1e-6f) << t;
    }
}

} // namespace
