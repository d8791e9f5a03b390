// Space in the running race puts the car back, in whole headless games: 15 % of the race line
// behind where it was (never before 0.01 of the line, no wrap), at rest, the race progress taken
// back by that stretch and the laps as they were, even just past the finish line; and the camera
// cuts to the car's new place in the frame of the respawn, the car framed in it, then moves no
// more per frame than while driving.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/Levels/IRacePath.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Tarvio::Cars::SplineDriftCar;
using Tarvio::Race::RaceAutopilot;
constexpr int Seconds = 60;
constexpr float RevivePercentDelta = 0.15f;

// A game on `level`, driven by the autopilot, in its race.
struct RespawnGame {
    RespawnGame(int level, int width = 1280, int height = 720)
        : game(level, RaceAutopilot::Options{}, {}, width, height) {
        for (int i = 0; i < 20 * Seconds && Testing::CurrentStateName() != "Gameplay"; ++i)
            game.Frame();
        EXPECT_EQ(Testing::CurrentStateName(), "Gameplay");
    }
    SplineDriftCar& Car() { return *Testing::FindInScenes<SplineDriftCar>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Space goes down in this frame and up in the next.
    void PressSpace() {
        game.Frame([] { Engine::Input::SetKey(Engine::Key::Space, true); });
        space = true;
    }
    void Frame() {
        game.Frame([this] {
            if (space) Engine::Input::SetKey(Engine::Key::Space, false);
            space = false;
        });
    }
    static Engine::Vector3 CameraPosition() { return Engine::Camera::Main()->GetTransform()->Position(); }

    Testing::HeadlessGame game;
    bool space = false;
};

TEST(SpaceRespawn, PutsTheCarBackFifteenPercentOfTheLineAndTakesBackItsProgress) {
    RespawnGame run(3);
    // Every progress the car raises, the last before the respawn's own.
    std::vector<float> progress;
    auto* progressChannel =
        Engine::AssetDatabase::Load<SOArchitecture::Channels::FloatChannelSO>("Cars/Channels/RaceProgress");
    const auto onProgress =
        Engine::Delegate<void(float)>::Bind(&progress, [&](float value) { progress.push_back(value); });
    progressChannel->Register(onProgress);
    // The car's place on the line at each move (a respawn raises none).
    auto* moves = Engine::AssetDatabase::Load<Tarvio::Cars::Channels::SendCarMoveInformationChannel>(
        "Cars/Channels/CarMoveInformation");
    const int laps =
        Tarvio::GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation()->FinishCrossesCount();
    ASSERT_GE(laps, 2) << "a level of laps, so the seam is crossed";
    Engine::TrackSpline* line = run.Car().SplineFollowPath()->GetSpline();
    const float raceLength = line->CalculateLength(0.0, 1.0) * static_cast<float>(laps);
    int checked = 0, clamped = 0;
    for (int i = 0; i < 16 && Testing::CurrentStateName() == "Gameplay"; ++i) {
        // Driving on from each respawn, the car stays on the road it was put back on.
        for (int f = 0; f < 7 * Seconds + 23 * i && Testing::CurrentStateName() == "Gameplay"; ++f) {
            run.Frame();
            ASSERT_TRUE(run.Car().IsAlive()) << f << " frames after respawn " << i;
        }
        if (Testing::CurrentStateName() != "Gameplay") break;
        const float progressBefore = progressChannel->LastValue();
        progress.clear();
        run.PressSpace();
        // The progress at the car's last move, in this frame's physics step or before.
        const float was = progress.size() >= 2 ? progress[progress.size() - 2] : progressBefore;
        ASSERT_GE(was, 0.f);
        const float percentWas = moves->LastValue().Percent();
        const float expected = std::clamp(percentWas - RevivePercentDelta, 0.01f, 0.99f);
        clamped += expected != percentWas - RevivePercentDelta;
        const auto* projector = run.Car().GetComponent<Engine::TrackProjector>();
        EXPECT_NEAR(projector->Percent(), expected, 1e-5) << "from " << percentWas;
        EXPECT_LT(
            Engine::Vector3::Distance(run.Car().GetTransform()->Position(), line->EvaluatePosition(expected)),
            1e-3f);
        EXPECT_EQ(run.Car().GetMovementSpeed(), 0.f);
        const float takenBack = line->CalculateLength(expected, percentWas) / raceLength;
        EXPECT_NEAR(progress.back(), std::max(was - takenBack, 0.f), 1e-4f) << "from " << percentWas;
        ++checked;
    }
    progressChannel->Unregister(onProgress);
    EXPECT_GE(checked, 8);
    EXPECT_LT(clamped, checked) << "most respawns went the whole way back";
    RecordProperty("respawns_clamped_at_the_start", clamped);
}

// Put back to the start of the line just after crossing the finish, the car does not count the
// lap again, and the race ends with the level's laps driven.
TEST(SpaceRespawn, JustPastTheFinishLineCountsNoLapTwice) {
    RespawnGame run(3);
    auto* lapChannel = Engine::AssetDatabase::Load<SOArchitecture::Channels::IntChannelSO>(
        "Cars/Channels/CrossedFinishLine");
    const int laps =
        Tarvio::GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation()->FinishCrossesCount();
    std::vector<int> lapsSeen;
    const auto onLap =
        Engine::Delegate<void(int)>::Bind(&lapsSeen, [&](int lap) { lapsSeen.push_back(lap); });
    lapChannel->Register(onLap);
    int respawns = 0;
    size_t lapsRespawnedAt = 0;
    for (int frame = 0; frame < 400 * Seconds && !run.game.record; ++frame) {
        run.Frame();
        // Half a second into each new lap, Space.
        if (lapsSeen.size() > lapsRespawnedAt && run.Car().IsAlive()) {
            run.Frames(30);
            ASSERT_LT(run.Car().RespawnPercent(), RevivePercentDelta) << "just past the line";
            run.PressSpace();
            lapsRespawnedAt = lapsSeen.size();
            ++respawns;
        }
    }
    lapChannel->Unregister(onLap);
    ASSERT_TRUE(run.game.record);
    EXPECT_EQ(run.game.record->result, Tarvio::GameFlow::LeaveGameplayStatus::Win);
    EXPECT_EQ(respawns, laps - 1);
    std::vector<int> expected;
    for (int lap = 2; lap <= laps; ++lap)
        expected.push_back(lap);
    EXPECT_EQ(lapsSeen, expected) << "each lap announced once";
}

TEST(SpaceRespawn, CutsTheCameraCleanlyToTheCarsNewPlace) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 720}, Shape{540, 960}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        RespawnGame run(3, shape.width, shape.height);
        const auto* framing =
            Engine::AssetDatabase::Load<Tarvio::Cars::CameraFramingSettingsSO>("Cars/CameraFraming");
        run.Frames(12 * Seconds);
        ASSERT_TRUE(run.Car().IsAlive());
        ASSERT_GT(run.Car().GetMovementSpeed(), 10.f) << "at speed";
        // How far the camera goes in a frame while driving.
        float driving = 0.f;
        Engine::Vector3 last = RespawnGame::CameraPosition();
        for (int i = 0; i < Seconds; ++i) {
            run.Frame();
            driving = std::max(driving, Engine::Vector3::Distance(RespawnGame::CameraPosition(), last));
            last = RespawnGame::CameraPosition();
        }
        ASSERT_GT(driving, 0.1f);
        run.PressSpace();
        const float cut = Engine::Vector3::Distance(RespawnGame::CameraPosition(), last);
        EXPECT_GT(cut, 5.f * driving) << "the car was put well back";
        // The frame of the respawn already frames the car at its new place, in the zone it keeps to.
        const auto zone = framing->TurnsWithRoad(static_cast<float>(shape.width) / shape.height)
                              ? *framing->narrowSoftZone
                              : *framing->softZone;
        const auto disc = Testing::ProjectBody(*run.Car().GetTransform(), 2.6f);
        ASSERT_TRUE(disc);
        EXPECT_TRUE(zone.Contains(disc->centre.x / shape.width, disc->centre.y / shape.height))
            << "the car at (" << disc->centre.x << ", " << disc->centre.y << ")";
        // From there on it moves as it does while driving: no catching up afterwards.
        float after = 0.f;
        int frameOfMost = 0;
        last = RespawnGame::CameraPosition();
        for (int i = 1; i <= 2 * Seconds; ++i) {
            run.Frame();
            const float moved = Engine::Vector3::Distance(RespawnGame::CameraPosition(), last);
            if (moved > after) {
                after = moved;
                frameOfMost = i;
            }
            last = RespawnGame::CameraPosition();
        }
        EXPECT_LE(after, driving * 1.5f) << "frame " << frameOfMost << " after the respawn";
        const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        RecordProperty("camera_step_driving_" + at, std::to_string(driving));
        RecordProperty("camera_cut_" + at, std::to_string(cut));
        RecordProperty("camera_step_after_" + at, std::to_string(after));
    }
}

} // namespace
