/*
 * Checks the easing functions against one table that gives each ease its value half way through.
 * Every table row becomes its own parameterized run, which evaluates the ease at both ends, in the
 * middle and outside the time range, then converts it to its name and back. The name also labels
 * the run, so a failure shows which ease broke.
 */
#include "Engine/Tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    // May lie outside 0..1: InBack is below 0 here and OutBack above 1, so only the input time is
    // clamped, not the result.
    float atHalf;
};

// Eased progress at t = 0.5; every ease is 0 at t = 0 and 1 at t = 1.
const EaseCase Cases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartsAtZeroEndsAtOneAndHitsKnownMiddle) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Engine::EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
    // Looser than the end checks because the table holds rounded decimals.
    EXPECT_NEAR(Engine::EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(Engine::EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
    // Outside 0..1 the progress is clamped.
    EXPECT_NEAR(Engine::EvaluateEase(c.ease, -1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Engine::EvaluateEase(c.ease, 2.0f), 1.0f, 1e-6f);
}

TEST_P(EaseValues, NameRoundTrips) {
    const Ease ease = GetParam().ease;
    EXPECT_EQ(Engine::EaseFromName(Engine::EaseName(ease)), ease);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues, ::testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(Engine::EaseName(test.param.ease)); });

TEST(EaseNames, UnknownNameGivesNothing) {
    // Lookup is case-sensitive, and a failed lookup gives an empty optional rather than a default
    // ease.
    EXPECT_FALSE(Engine::EaseFromName("outback").has_value());
    EXPECT_FALSE(Engine::EaseFromName("").has_value());
}

} // namespace
