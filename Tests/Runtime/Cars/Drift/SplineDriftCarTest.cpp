// The drift car: the order of its physics step when it leaves the road, running past the seam of
// the closed race line, respawn placement and the drift it reports.
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Runtime/Cars/Drift/DriftInformation.h"
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Tests/Runtime/Cars/DriftCarWorld.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Tarvio;

namespace {

// Holds or releases the screen for the car, as the player controller does, every frame.
class Driver : public Component {
public:
    Cars::Car* car = nullptr;
    bool hold = true;
    void Update() override {
        if (hold)
            car->Accelerate();
        else
            car->Brake();
    }
};

// Marks the start of each physics step in the event log; created before the car, so it runs first.
class StepMarker : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("step"); }
};

class SplineDriftCarTest : public Testing::EngineFixture {
protected:
    void Make(float radius, float width, int tiles = 8) {
        road_ = Testing::BuildRingRoad(radius, tiles, width);
        GameObject::Create("Marker")->AddComponent<StepMarker>()->log = &events_;
        world_.Build();
        driver_ = GameObject::Create("Driver")->AddComponent<Driver>();
        driver_->car = world_.car;
        world_.car->AddAliveStateHandler(Delegate<void(bool)>::Bind(
            this, [this](bool alive) { events_.push_back(alive ? "alive" : "dead"); }));
        world_.leave->Register(Delegate<void(GameFlow::LeaveGameplayStatus)>::Bind(
            this, [this](GameFlow::LeaveGameplayStatus s) {
                events_.push_back(s == GameFlow::LeaveGameplayStatus::Lose ? "lose" : "other");
            }));
        world_.moves->Register(Delegate<void(Cars::CarMoveInformation)>::Bind(
            this, [this](Cars::CarMoveInformation) { events_.push_back("move"); }));
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events_.begin(), events_.end(), what));
    }

    Testing::TestRoad road_;
    Testing::DriftCarWorld world_;
    Driver* driver_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(SplineDriftCarTest, APredictionHandedOverBeforeInitializeIsRefusedWithAWarning) {
    Make(60.f, 10.f);
    CaptureLog();
    world_.car->SetTrajectoryPrediction(nullptr);
    EXPECT_TRUE(
        LogContains("<color=yellow>Trying to initilize trajectory prediction service before creating!"));
}

TEST_F(SplineDriftCarTest, WithoutAPredictionWiredTheCarDrivesAndSaysWhyNothingIsDrawn) {
    Make(60.f, 10.f);
    world_.car->wiring.trajectoryPrediction = nullptr;
    world_.Initialize(road_);
    CaptureLog();
    world_.car->SetTrajectoryPrediction(nullptr);
    EXPECT_TRUE(LogContains("<color=yellow>This drift car has no trajectory prediction wired"));
    RunFrames(30);
    EXPECT_GT(world_.car->GetMovementSpeed(), 0.f);
    world_.car->Respawn();
    EXPECT_TRUE(world_.car->IsAlive());
}

TEST_F(SplineDriftCarTest, InitializePutsTheCarAtTheLinesStartAliveAndAtRest) {
    Make(60.f, 10.f);
    world_.Initialize(road_);
    const TrackSample start = road_.raceLine->GetSpline()->Evaluate(Levels::RaceLinePath::StartPercent);
    EXPECT_EQ(world_.car->GetTransform()->Position(), start.position);
    EXPECT_NEAR(Vector3::Angle(world_.car->GetTransform()->Forward(), start.forward), 0.f, 0.1f);
    EXPECT_TRUE(world_.car->IsAlive());
    EXPECT_TRUE(world_.body->IsKinematic());
    EXPECT_FALSE(world_.body->UseGravity());
    EXPECT_EQ(world_.car->GetMovementSpeed(), 0.f);
    EXPECT_EQ(world_.car->CurrentTile(), road_.tiles[0]);
    EXPECT_EQ(events_, std::vector<std::string>{}); // a new car is alive already: no event
}

TEST_F(SplineDriftCarTest, SpeedStepsByAtMostOneUnitsWorthOfTheRate) {
    Make(60.f, 16.f);
    world_.stats->minSpeed = 0.f;
    world_.stats->maxSpeed = 0.4f;
    world_.Initialize(road_);
    // The rate is set in the frame, the same at every frame rate: 10 x (1/60 s x 100) per second
    // squared, frames of 0.02 s or not.
    const float rate = 10.f * (100.f / 60.f);
    RunFrames(1, 0.02f);
    const float before = world_.car->GetMovementSpeed();
    RunFrames(1, 0.02f);
    EXPECT_NEAR(world_.car->GetMovementSpeed() - before, 0.4f * rate * 0.02f, 1e-5f);
    world_.stats->maxSpeed = 50.f;
    RunFrames(1, 0.02f); // the frame update asks for the new top speed after this frame's step
    const float next = world_.car->GetMovementSpeed();
    RunFrames(1, 0.02f);
    EXPECT_NEAR(world_.car->GetMovementSpeed() - next, 1.f * rate * 0.02f, 1e-5f);
}

TEST_F(SplineDriftCarTest, LeavingTheRoadRaisesTheAliveEventBeforeLoseAndNoMoveThatStep) {
    // A tight, narrow ring at full throttle.
    Make(25.f, 5.f);
    world_.Initialize(road_);
    RunFrames(600);
    ASSERT_EQ(Count("dead"), 1);
    ASSERT_EQ(Count("lose"), 1);
    const auto dead = std::find(events_.begin(), events_.end(), "dead");
    ASSERT_GE(dead - events_.begin(), 2);
    EXPECT_EQ(*(dead - 1), "step"); // nothing between the step's start and the death
    EXPECT_EQ(*(dead + 1), "lose");
    // After the death the step does nothing: no more moves, and the body falls.
    EXPECT_EQ(std::find(dead, events_.end(), "move"), events_.end());
    EXPECT_FALSE(world_.car->IsAlive());
    EXPECT_FALSE(world_.body->IsKinematic());
    EXPECT_TRUE(world_.body->UseGravity());
    EXPECT_LT(world_.car->GetTransform()->Position().y, -1.f);
}

TEST_F(SplineDriftCarTest, ASlowCarRunsPastTheSeamWithoutEndingTheRace) {
    Make(60.f, 16.f);
    world_.stats->maxSpeed = 25.f;
    world_.stats->minSpeed = 20.f;
    world_.Initialize(road_);
    const float lap = road_.raceLine->GetSpline()->CalculateLength();
    // 1.3 laps at up to 25 units per second.
    RunFrames(static_cast<int>(1.3f * lap / 23.f * 60.f));
    EXPECT_TRUE(world_.car->IsAlive());
    EXPECT_EQ(Count("lose"), 0);
    EXPECT_EQ(world_.car->SplineFollowPath(), road_.raceLine);
    EXPECT_EQ(world_.car->CurrentTile(), road_.tiles[1]); // one tile on per pass of the line's end
    EXPECT_GT(world_.progress->LastValue(), 1.1f);
    EXPECT_LT(world_.progress->LastValue(), 1.5f);
    EXPECT_GT(Count("move"), 100);
}

TEST_F(SplineDriftCarTest, RespawnGoesBackFifteenPercentAtRestNeverBeforeTheStart) {
    Make(60.f, 16.f);
    world_.stats->maxSpeed = 25.f;
    world_.Initialize(road_);
    TrackSpline* line = road_.raceLine->GetSpline();
    const float lap = line->CalculateLength();
    for (float share : {0.05f, 0.5f}) {
        world_.car->Respawn();
        RunFrames(static_cast<int>(share * lap / 22.f * 60.f));
        const float was = world_.car->RespawnPercent();
        const float progressBefore = world_.progress->LastValue();
        world_.car->Respawn();
        const float expected = std::max(was - 0.15f, Levels::RaceLinePath::StartPercent);
        EXPECT_NEAR(world_.projector->Percent(), expected, 1e-5) << share;
        EXPECT_EQ(world_.car->GetTransform()->Position(), line->EvaluatePosition(expected)) << share;
        EXPECT_EQ(world_.car->GetMovementSpeed(), 0.f);
        EXPECT_LE(world_.progress->LastValue(), progressBefore);
        EXPECT_GE(world_.progress->LastValue(), 0.f);
        // Still alive and driveable from there.
        RunFrames(30);
        EXPECT_TRUE(world_.car->IsAlive()) << share;
    }
}

TEST_F(SplineDriftCarTest, RespawnAfterDeathBringsTheCarBackOnTheRoadItStandsOn) {
    Make(25.f, 5.f);
    world_.Initialize(road_);
    RunFrames(600);
    ASSERT_FALSE(world_.car->IsAlive());
    driver_->hold = false;
    world_.car->Respawn();
    EXPECT_EQ(events_.back(), "alive");
    EXPECT_TRUE(world_.body->IsKinematic());
    EXPECT_EQ(world_.body->Velocity(), Vector3::Zero());
    RunFrames(60);
    EXPECT_TRUE(world_.car->IsAlive());
}

TEST_F(SplineDriftCarTest, ACarWhoseLevelIsGoneStandsStill) {
    Make(60.f, 16.f);
    world_.Initialize(road_);
    RunFrames(30);
    const int moves = Count("move");
    ASSERT_GT(moves, 0);
    Object::DestroyImmediate(road_.level->GetGameObject());
    RunFrames(30);
    EXPECT_EQ(Count("move"), moves);
    EXPECT_EQ(world_.car->SplineFollowPath(), nullptr);
    world_.car->Respawn(); // nothing to put it back on
    EXPECT_EQ(Count("lose"), 0);
}

TEST_F(SplineDriftCarTest, DriftReportsTheBodyAngleToTheRoad) {
    Make(40.f, 30.f);
    world_.Initialize(road_);
    Race::PlayerCarDriftProvider provider(world_.car);
    std::vector<float> angles;
    provider.RegisterCarDriftObserver(Delegate<void(Race::DriftInformation)>::Bind(
        this, [&](Race::DriftInformation d) { angles.push_back(d.DriftDeltaAngle()); }));
    world_.car->ConnectDriftProvider(&provider);
    RunFrames(90);
    ASSERT_FALSE(angles.empty());
    // At speed in the bend the body stands at a clear angle to the road.
    EXPECT_GT(*std::max_element(angles.begin(), angles.end()), 5.f);
    EXPECT_EQ(world_.car->GetMovementSpeedPercent(),
              Mathf::Clamp01((world_.car->GetMovementSpeed() - 20.f) / 180.f));
}

} // namespace
