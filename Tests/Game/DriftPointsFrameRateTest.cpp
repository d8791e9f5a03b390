// The drift points of a race do not depend on the display's frame rate: the same race (the same
// hold and release over time) scores the same at 30, 60 and 144 frames a second, within 1 %.
#include "Tests/Game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

using Tarvio::Race::RaceAutopilot;

struct Plan {
    const char* name;
    std::function<std::optional<bool>(double)> hold;
};

Tarvio::Race::RaceRecord RaceAt(int level, const Plan& plan, float frameDelta) {
    RaceAutopilot::Options options;
    options.plan = plan.hold;
    Testing::HeadlessGame game(level, options);
    game.frameDelta = frameDelta;
    EXPECT_TRUE(game.PlayOneRace(300.f)) << "level " << level;
    // Won or out of time, but not crashed early: a long race with many combos.
    EXPECT_GT(game.record ? game.record->raceTime : 0.f, 25.f) << "level " << level;
    return game.record.value_or(Tarvio::Race::RaceRecord{});
}

TEST(DriftPointsFrameRate, TheSameRaceScoresTheSameAt30_60And144FramesASecond) {
    // Whole races (to the finish or the time limit), drifting into each bend and letting go before the edge:
    // combos that close and that carry on. (A race held to its crash a few seconds in is too short to compare
    // to 1 %: the one frame a slower display takes to see the first touch shows in it.)
    const Plan plans[] = {
        {"1.1 s held, 0.9 s released", [](double t) { return std::fmod(t, 2.0) < 1.1; }},
        {"0.7 s held, 0.5 s released", [](double t) { return std::fmod(t, 1.2) < 0.7; }},
    };
    for (int level : {1, 3}) {
        for (const Plan& plan : plans) {
            const auto at60 = RaceAt(level, plan, 1.f / 60.f);
            for (float fps : {30.f, 144.f}) {
                const auto other = RaceAt(level, plan, 1.f / fps);
                std::printf("level %d, %s: %d points at 60 fps (%.2f s), %d at %.0f fps (%.2f s)\n", level,
                            plan.name, at60.driftPoints, at60.raceTime, other.driftPoints, fps,
                            other.raceTime);
                EXPECT_NEAR(other.driftPoints, at60.driftPoints, at60.driftPoints * 0.01)
                    << "level " << level << ", " << plan.name << ", at " << fps << " fps";
            }
        }
    }
}

} // namespace
