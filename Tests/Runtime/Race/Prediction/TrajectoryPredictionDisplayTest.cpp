// The drawn predicted line: flat just above the road, grown back after a respawn, cut at the
// first point off the road and coloured by the path length before it; or, warning by time, by
// how soon the car reaches that point, sharper at once and easing off only after a calm spell.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Spline/TrackProjector.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionHelper.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Runtime/Race/RaceTestSupport.h"

namespace {

using Engine::Vector3;
using namespace Tarvio::Race;

class PredictionDisplayTest : public RaceTest::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Engine::AssetDatabase::SetRoot(TARVIO_TEST_DATA); // only the settings made here
        accuracy = Engine::AssetDatabase::Create<TrajectoryPredictionAccuracyInformationSo>(
            "TrajectoryPrediction/A");
        outOfTrack =
            Engine::AssetDatabase::Create<TrajectoryPredictionOutOfTrackSettingsSo>("TrajectoryPrediction/B");
        // Lines appear whole and colours jump at once, so each step shows its rule plainly.
        accuracy->trajectoryMinLerpSpeed = accuracy->trajectoryMaxLerpSpeed = 1000.f;
        accuracy->cutPositionsAddLerpSpeed = 1000.f;
        outOfTrack->minOutOfTrackPrediction = 0.f;
        outOfTrack->maxOutOfTrackPrediction = 100.f;
        outOfTrack->colorLerpSpeed = 1000.f;
        outOfTrack->colourGradient.SetKeys({{Engine::Color::Black(), 0.f}, {Engine::Color::White(), 1.f}},
                                           {});

        road = Testing::BuildStraightRoad(4, 25.f);
        car = Engine::GameObject::Create("Car")->AddComponent<RaceTest::TestCar>();
        auto* followerObject = Engine::GameObject::Create("RoadFollower");
        auto* projector = followerObject->AddComponent<Engine::TrackProjector>();
        follower = followerObject->AddComponent<Tarvio::Cars::CarRoadFollower>();
        follower->wiring.roadSplineProjector = projector;
        follower->Initialize(road.tiles[0]);

        Engine::ConstructionScope scope;
        auto* root = Engine::GameObject::Create("Prediction");
        line = Engine::GameObject::Create("Line", root->GetTransform())->AddComponent<Engine::LineRenderer>();
        display = root->AddComponent<TrajectoryPredictionController>();
        display->trajectoryLine = line;
    }
    // One physics step's path along z from the car at the origin, `offAt` (if any) 10 m aside.
    void Draw(int count, int offAt = -1) {
        std::vector<Vector3> path;
        for (int i = 0; i < count; ++i)
            path.push_back({i == offAt ? 10.f : 0.f, 3.f, static_cast<float>(i + 1)});
        Engine::Time::SetInFixedStep(true);
        display->CreateTrajectory(path, {});
        Engine::Time::SetInFixedStep(false);
    }

    Testing::TestRoad road;
    TrajectoryPredictionAccuracyInformationSo* accuracy = nullptr;
    TrajectoryPredictionOutOfTrackSettingsSo* outOfTrack = nullptr;
    RaceTest::TestCar* car = nullptr;
    Tarvio::Cars::CarRoadFollower* follower = nullptr;
    Engine::LineRenderer* line = nullptr;
    TrajectoryPredictionController* display = nullptr;
};

TEST_F(PredictionDisplayTest, HiddenUntilTheFirstPathThenFlatAboveTheRoad) {
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf());
    display->Initialize(car, nullptr);
    Draw(20);
    EXPECT_TRUE(line->GetGameObject()->ActiveSelf());
    ASSERT_EQ(line->PositionCount(), 20);
    for (auto& p : line->Positions())
        EXPECT_FLOAT_EQ(p.y, 0.05f);
}

TEST_F(PredictionDisplayTest, APathOffTheRoadAtItsFifthPointIsCutThere) {
    display->Initialize(car, follower);
    Draw(20, 4);
    EXPECT_EQ(line->PositionCount(), 5);
    // Car to the first point, then up to the fourth: about 4 m of 100.
    EXPECT_NEAR(display->CachedTrajectoryLineColour().r, 0.04f, 1e-3f);
    EXPECT_NEAR(line->DrawnMaterial()->color.r, 0.04f, 1e-3f);
}

TEST_F(PredictionDisplayTest, APathOnTheRoadKeepsAllPointsAndColoursUpToTheLastButOne) {
    display->Initialize(car, follower);
    Draw(20);
    EXPECT_EQ(line->PositionCount(), 20);
    EXPECT_NEAR(display->CachedTrajectoryLineColour().r, 0.19f, 1e-3f);
}

TEST_F(PredictionDisplayTest, AfterARespawnTheEmptyLineDrawsNothingAndGrowsBack) {
    accuracy->cutPositionsAddLerpSpeed = 10.f;
    display->Initialize(car, follower);
    Draw(20);
    Draw(20);
    display->ClearTrajectory();
    EXPECT_TRUE(display->CachedTrajectoryPositions().empty());
    accuracy->cutPositionsAddLerpSpeed = 2.f; // 0.8 of a point: nothing this step
    Draw(20, 0);
    EXPECT_EQ(line->PositionCount(), 0);
    accuracy->cutPositionsAddLerpSpeed = 10.f;
    // 10 x 0.02 x 20 comes to just under 4 in floats, and the share is truncated.
    Draw(20);
    EXPECT_EQ(line->PositionCount(), 3);
    Draw(20);
    EXPECT_EQ(line->PositionCount(), 6); // 0.2 x 17 missing = 3.4
}

// At 10 m/s a path leaving the road at its k-th point (k m ahead) is k/10 s away: orange from
// 2 s, red from 1 s; easing off needs 0.4 s past the threshold for 0.2 s, and 0.2 s shown.
TEST_F(PredictionDisplayTest, WarningByTimeSharpensAtOnceAndEasesOffOnlyAfterACalmSpell) {
    using Warning = TrajectoryPredictionController::Warning;
    outOfTrack->orangeLeadTime = 2.f;
    outOfTrack->redLeadTime = 1.f;
    outOfTrack->warningHysteresis = 0.4f;
    outOfTrack->warningMinHoldTime = 0.2f;
    car->speed = 10.f;
    auto* mark =
        Engine::GameObject::Create("Mark", display->GetTransform())->AddComponent<Engine::LineRenderer>();
    mark->GetGameObject()->SetActive(false);
    display->exitMark = mark;
    display->Initialize(car, follower);
    const struct {
        int offAt; // -1: on the road all along
        int steps; // of 0.02 s
        Warning expected;
        const char* why;
    } cases[] = {
        {-1, 1, Warning::None, "a whole line"},
        {25, 1, Warning::None, "2.5 s away"},
        {15, 1, Warning::Orange, "1.5 s away: orange at once"},
        {8, 1, Warning::Red, "0.8 s away: red at once"},
        {12, 30, Warning::Red, "1.2 s is within the hysteresis: red holds"},
        {16, 9, Warning::Red, "1.6 s, but not calm for 0.2 s yet"},
        {8, 1, Warning::Red, "back to 0.8 s: no blink"},
        {16, 11, Warning::Orange, "1.6 s for 0.2 s: eases to orange"},
        {-1, 9, Warning::Orange, "whole again, orange shown under 0.2 s"},
        {-1, 12, Warning::None, "whole and calm: eases off"},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.steps; ++i)
            Draw(40, c.offAt);
        EXPECT_EQ(display->CurrentWarning(), c.expected) << c.why;
        EXPECT_EQ(display->ExitMarked(), c.offAt >= 0) << c.why;
    }
    // The colour is the gradient's at the warning (red: its start), whatever the distance.
    Draw(40, 8);
    Draw(40, 8);
    EXPECT_EQ(display->CurrentWarning(), Warning::Red);
    EXPECT_NEAR(display->CachedTrajectoryLineColour().r, 0.f, 1e-3f);
}

// At the road's edge the first point is already off: the line still shows the way to the exit.
TEST_F(PredictionDisplayTest, WarningByTimeTheLineNeverShrinksToTheCarAlone) {
    outOfTrack->orangeLeadTime = 2.f;
    outOfTrack->redLeadTime = 1.f;
    display->Initialize(car, follower);
    Draw(20, 0);
    EXPECT_GE(line->PositionCount(), 2);
    EXPECT_EQ(display->CurrentWarning(), TrajectoryPredictionController::Warning::Red);
}

TEST_F(PredictionDisplayTest, LongGapsAreShortenedToTheLongestAllowed) {
    display->Initialize(car, nullptr);
    Engine::Time::SetInFixedStep(true);
    display->CreateTrajectory({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}}, {});
    Engine::Time::SetInFixedStep(false);
    ASSERT_EQ(line->PositionCount(), 3);
    EXPECT_NEAR(line->GetPosition(1).z, 25.f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(2).z, 50.f, 1e-3f);
}

} // namespace
