// Waiting on the start screen costs nothing and gains nothing: the car stands on the grid and the
// race, timed from the tap, takes as long as one started at once.
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

#include <gtest/gtest.h>

namespace {

using Tarvio::GameFlow::LeaveGameplayStatus;
using Tarvio::Race::RaceAutopilot;

struct Watched {
    Tarvio::Race::RaceRecord record;
    // The car's greatest distance from where it first stood, while the start screen showed.
    float preGameTravel = 0.f;
    int preGameFrames = 0;
};

Watched PlayAfterWaiting(int level, int waitFrames) {
    RaceAutopilot::Options options;
    options.startScreenWaitFrames = waitFrames;
    Testing::HeadlessGame game(level, options);
    Watched watched;
    std::optional<Engine::Vector3> grid;
    for (int frame = 0; frame < 400 * 60 && !game.record; ++frame) {
        game.Frame();
        if (Testing::CurrentStateName() != "PreGame") continue;
        auto* car = Testing::FindInScenes<Tarvio::Cars::SplineDriftCar>();
        if (!car) continue;
        const Engine::Vector3 at = car->GetTransform()->Position();
        if (!grid) grid = at;
        watched.preGameTravel = std::max(watched.preGameTravel, Engine::Vector3::Distance(*grid, at));
        ++watched.preGameFrames;
    }
    EXPECT_TRUE(game.record.has_value());
    if (game.record) watched.record = *game.record;
    return watched;
}

TEST(PreGameWait, WaitingDoesNotMoveTheCarOrChangeTheRaceTime) {
    for (int level : {1, 4}) {
        const Watched atOnce = PlayAfterWaiting(level, 0);
        const Watched afterWaiting = PlayAfterWaiting(level, 40 * 60);
        EXPECT_GE(afterWaiting.preGameFrames, 40 * 60 - 1) << level;
        EXPECT_LT(afterWaiting.preGameTravel, 1e-3f) << level;
        EXPECT_EQ(afterWaiting.record.result, LeaveGameplayStatus::Win) << afterWaiting.record.Describe();
        EXPECT_EQ(atOnce.record.result, LeaveGameplayStatus::Win) << atOnce.record.Describe();
        // The same race: a car rolling while the screen waited would gain the whole wait. (The
        // autopilot may decide a little differently with the line grown in full at the start.)
        EXPECT_NEAR(afterWaiting.record.raceTime, atOnce.record.raceTime, 1.f)
            << atOnce.record.Describe() << " / " << afterWaiting.record.Describe();
    }
}

} // namespace
