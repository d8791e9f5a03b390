// The dynamic render scale: a second of frames over the budget lowers it one step, never below
// half; a second with room at the next step raises it, never above the scale asked for; single
// slow frames and frames near the budget leave it alone; a drop that saved nothing is taken back
// and not tried again for a while; frames of few pixels are never scaled.
#include "Engine/Render/DynamicResolution.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Engine::DynamicResolution;
using Cost = std::function<float(int percent)>;

// A scene whose cost follows its pixels: `full` ms at 100 %.
Cost Pixels(float full) {
    return [full](int percent) { return full * static_cast<float>(percent * percent) / 10000.f; };
}
// Frames whose time goes elsewhere: the same at every scale.
Cost Fixed(float ms) {
    return [ms](int) { return ms; };
}

// Feeds `seconds` of 60 Hz frames, each as busy as `cost` says at the scale in use.
void Feed(DynamicResolution& d, const Cost& cost, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i)
        d.AddFrame(cost(d.Percent()), 1.f / 60.f);
}

TEST(DynamicResolutionTest, SlowSecondsStepDownToTheFloorAndFastOnesBackToTheCeiling) {
    DynamicResolution d;
    d.SetCeiling(90);
    d.SetEnabled(true, 14.f);
    EXPECT_EQ(d.Percent(), 90);
    Feed(d, Pixels(40.f), 1.f);
    EXPECT_EQ(d.Percent(), 80);
    Feed(d, Pixels(40.f), 0.5f); // not yet a second at the new scale
    EXPECT_EQ(d.Percent(), 80);
    Feed(d, Pixels(40.f), 0.5f);
    EXPECT_EQ(d.Percent(), 70);
    Feed(d, Pixels(40.f), 10.f);
    EXPECT_EQ(d.Percent(), 50);
    Feed(d, Pixels(8.f), 1.f);
    EXPECT_EQ(d.Percent(), 60);
    Feed(d, Pixels(8.f), 10.f);
    EXPECT_EQ(d.Percent(), 90);
}

// Small frames gain less from a lower scale than its stretch costs: slow seconds leave them be.
TEST(DynamicResolutionTest, OnlyFramesOfManyPixelsAreScaled) {
    for (const auto& [pixels, expected] : {std::pair{1280 * 720, 100}, std::pair{1920 * 1080, 90}}) {
        DynamicResolution d;
        d.SetEnabled(true, 14.f);
        d.SetPixels(pixels);
        Feed(d, Pixels(40.f), 1.f);
        EXPECT_EQ(d.Percent(), expected) << pixels;
    }
}

TEST(DynamicResolutionTest, ScaleHoldsWhenNoStepIsWarranted) {
    struct Case {
        const char* name;
        std::vector<float> secondOfFrames; // busy times, repeated to fill a second
        int expected;
    };
    // Dropped from 90 to 80 after a second at 20 ms; at 80 % the next step up costs (90/80)^2 =
    // 1.27 times as much.
    const Case cases[] = {
        {"one slow frame in a second", {20.f, 8.f, 8.f, 8.f, 8.f, 8.f, 8.f, 8.f, 8.f, 8.f}, 80},
        {"just under the budget", {13.5f}, 80},
        {"room at this step but not the next", {10.5f}, 80},
        {"half the frames slow", {20.f, 8.f}, 80},
        {"most frames slow", {20.f, 20.f, 8.f}, 70},
        {"room at the next step", {8.f}, 90},
        {"no cheaper than before the drop", {20.f}, 90},
    };
    for (const Case& c : cases) {
        DynamicResolution d;
        d.SetCeiling(90);
        d.SetEnabled(true, 14.f);
        Feed(d, Fixed(20.f), 1.f);
        ASSERT_EQ(d.Percent(), 80);
        for (int i = 0; i < 60; ++i)
            d.AddFrame(c.secondOfFrames[static_cast<size_t>(i) % c.secondOfFrames.size()], 1.f / 60.f);
        EXPECT_EQ(d.Percent(), c.expected) << c.name;
    }
}

TEST(DynamicResolutionTest, DropThatSavesNothingIsTakenBackAndNotTriedForAWhile) {
    DynamicResolution d;
    d.SetEnabled(true, 14.f);
    Feed(d, Fixed(20.f), 1.f);
    EXPECT_EQ(d.Percent(), 90);
    Feed(d, Fixed(20.f), 1.f);
    EXPECT_EQ(d.Percent(), 100);
    Feed(d, Fixed(20.f), 9.f);
    EXPECT_EQ(d.Percent(), 100);
    Feed(d, Fixed(20.f), 1.f); // ten seconds on: tried again
    EXPECT_EQ(d.Percent(), 90);
}

TEST(DynamicResolutionTest, OffItDrawsAtTheScaleAskedForAndTurningItOnStartsThere) {
    DynamicResolution d;
    d.SetCeiling(30);
    EXPECT_EQ(d.Percent(), 50);
    d.SetCeiling(100);
    Feed(d, Pixels(40.f), 5.f);
    EXPECT_EQ(d.Percent(), 100);
    d.SetEnabled(true);
    Feed(d, Pixels(40.f), 2.f);
    EXPECT_EQ(d.Percent(), 80);
    // A lower ceiling takes effect at once; switching off returns to it.
    d.SetCeiling(70);
    EXPECT_EQ(d.Percent(), 70);
    d.SetEnabled(false);
    EXPECT_EQ(d.Percent(), 70);
}

} // namespace
