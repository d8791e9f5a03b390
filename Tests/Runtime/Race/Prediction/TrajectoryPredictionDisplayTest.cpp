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
        accuracy_ = Engine::AssetDatabase::Create<TrajectoryPredictionAccuracyInformationSo>(
            "TrajectoryPrediction/A");
        outOfTrack_ =
            Engine::AssetDatabase::Create<TrajectoryPredictionOutOfTrackSettingsSo>("TrajectoryPrediction/B");
        // Lines appear whole and colours jump at once, so each step shows its rule plainly.
        accuracy_->trajectoryMinLerpSpeed = accuracy_->trajectoryMaxLerpSpeed = 1000.f;
        accuracy_->cutPositionsAddLerpSpeed = 1000.f;
        outOfTrack_->minOutOfTrackPrediction = 0.f;
        outOfTrack_->maxOutOfTrackPrediction = 100.f;
        outOfTrack_->colorLerpSpeed = 1000.f;
        outOfTrack_->colourGradient.SetKeys({{Engine::Color::Black(), 0.f}, {Engine::Color::White(), 1.f}},
                                            {});

        road_ = Testing::BuildStraightRoad(4, 25.f);
        car_ = Engine::GameObject::Create("Car")->AddComponent<RaceTest::TestCar>();
        auto* followerObject = Engine::GameObject::Create("RoadFollower");
        auto* projector = followerObject->AddComponent<Engine::TrackProjector>();
        follower_ = followerObject->AddComponent<Tarvio::Cars::CarRoadFollower>();
        follower_->wiring.roadSplineProjector = projector;
        follower_->Initialize(road_.tiles[0]);

        Engine::ConstructionScope scope;
        auto* root = Engine::GameObject::Create("Prediction");
        line_ =
            Engine::GameObject::Create("Line", root->GetTransform())->AddComponent<Engine::LineRenderer>();
        display_ = root->AddComponent<TrajectoryPredictionController>();
        display_->trajectoryLine = line_;
    }
    // One physics step's path along z from the car at the origin, `offAt` (if any) 10 m aside.
    void Draw(int count, int offAt = -1) {
        std::vector<Vector3> path;
        for (int i = 0; i < count; ++i)
            path.push_back({i == offAt ? 10.f : 0.f, 3.f, static_cast<float>(i + 1)});
        Engine::Time::SetInFixedStep(true);
        display_->CreateTrajectory(path, {});
        Engine::Time::SetInFixedStep(false);
    }

    Testing::TestRoad road_;
    TrajectoryPredictionAccuracyInformationSo* accuracy_ = nullptr;
    TrajectoryPredictionOutOfTrackSettingsSo* outOfTrack_ = nullptr;
    RaceTest::TestCar* car_ = nullptr;
    Tarvio::Cars::CarRoadFollower* follower_ = nullptr;
    Engine::LineRenderer* line_ = nullptr;
    TrajectoryPredictionController* display_ = nullptr;
};

TEST_F(PredictionDisplayTest, HiddenUntilTheFirstPathThenFlatAboveTheRoad) {
    EXPECT_FALSE(line_->GetGameObject()->ActiveSelf());
    display_->Initialize(car_, nullptr);
    Draw(20);
    EXPECT_TRUE(line_->GetGameObject()->ActiveSelf());
    ASSERT_EQ(line_->PositionCount(), 20);
    for (auto& p : line_->Positions())
        EXPECT_FLOAT_EQ(p.y, 0.05f);
}

TEST_F(PredictionDisplayTest, APathOffTheRoadAtItsFifthPointIsCutThere) {
    display_->Initialize(car_, follower_);
    Draw(20, 4);
    EXPECT_EQ(line_->PositionCount(), 5);
    // Car to the first point, then up to the fourth: about 4 m of 100.
    EXPECT_NEAR(display_->CachedTrajectoryLineColour().r, 0.04f, 1e-3f);
    EXPECT_NEAR(line_->DrawnMaterial()->color.r, 0.04f, 1e-3f);
}

TEST_F(PredictionDisplayTest, APathOnTheRoadKeepsAllPointsAndColoursUpToTheLastButOne) {
    display_->Initialize(car_, follower_);
    Draw(20);
    EXPECT_EQ(line_->PositionCount(), 20);
    EXPECT_NEAR(display_->CachedTrajectoryLineColour().r, 0.19f, 1e-3f);
}

TEST_F(PredictionDisplayTest, AfterARespawnTheEmptyLineDrawsNothingAndGrowsBack) {
    accuracy_->cutPositionsAddLerpSpeed = 10.f;
    display_->Initialize(car_, follower_);
    Draw(20);
    Draw(20);
    display_->ClearTrajectory();
    EXPECT_TRUE(display_->CachedTrajectoryPositions().empty());
    accuracy_->cutPositionsAddLerpSpeed = 2.f; // 0.8 of a point: nothing this step
    Draw(20, 0);
    EXPECT_EQ(line_->PositionCount(), 0);
    accuracy_->cutPositionsAddLerpSpeed = 10.f;
    // 10 x 0.02 x 20 comes to just under 4 in floats, and the share is truncated.
    Draw(20);
    EXPECT_EQ(line_->PositionCount(), 3);
    Draw(20);
    EXPECT_EQ(line_->PositionCount(), 6); // 0.2 x 17 missing = 3.4
}

// At 10 m/s a path leaving the road at its k-th point (k m ahead) is k/10 s away: orange from
// 2 s, red from 1 s; easing off needs 0.4 s past the threshold for 0.2 s, and 0.2 s shown.
TEST_F(PredictionDisplayTest, WarningByTimeSharpensAtOnceAndEasesOffOnlyAfterACalmSpell) {
    using Warning = TrajectoryPredictionController::Warning;
    outOfTrack_->orangeLeadTime = 2.f;
    outOfTrack_->redLeadTime = 1.f;
    outOfTrack_->warningHysteresis = 0.4f;
    outOfTrack_->warningMinHoldTime = 0.2f;
    car_->speed = 10.f;
    auto* mark =
        Engine::GameObject::Create("Mark", display_->GetTransform())->AddComponent<Engine::LineRenderer>();
    mark->GetGameObject()->SetActive(false);
    display_->exitMark = mark;
    display_->Initialize(car_, follower_);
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
        EXPECT_EQ(display_->CurrentWarning(), c.expected) << c.why;
        EXPECT_EQ(display_->ExitMarked(), c.offAt >= 0) << c.why;
    }
    // The colour is the gradient's at the warning (red: its start), whatever the distance.
    Draw(40, 8);
    Draw(40, 8);
    EXPECT_EQ(display_->CurrentWarning(), Warning::Red);
    EXPECT_NEAR(display_->CachedTrajectoryLineColour().r, 0.f, 1e-3f);
}

// At the road's edge the first point is already off: the line still shows the way to the exit.
TEST_F(PredictionDisplayTest, WarningByTimeTheLineNeverShrinksToTheCarAlone) {
    outOfTrack_->orangeLeadTime = 2.f;
    outOfTrack_->redLeadTime = 1.f;
    display_->Initialize(car_, follower_);
    Draw(20, 0);
    EXPECT_GE(line_->PositionCount(), 2);
    EXPECT_EQ(display_->CurrentWarning(), TrajectoryPredictionController::Warning::Red);
}

TEST_F(PredictionDisplayTest, LongGapsAreShortenedToTheLongestAllowed) {
    display_->Initialize(car_, nullptr);
    Engine::Time::SetInFixedStep(true);
    display_->CreateTrajectory({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}}, {});
    Engine::Time::SetInFixedStep(false);
    ASSERT_EQ(line_->PositionCount(), 3);
    EXPECT_NEAR(line_->GetPosition(1).z, 25.f, 1e-3f);
    EXPECT_NEAR(line_->GetPosition(2).z, 50.f, 1e-3f);
}

} // namespace
