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
        road = Testing::BuildRingRoad(radius, tiles, width);
        GameObject::Create("Marker")->AddComponent<StepMarker>()->log = &events;
        world.Build();
        driver = GameObject::Create("Driver")->AddComponent<Driver>();
        driver->car = world.car;
        world.car->AddAliveStateHandler(Delegate<void(bool)>::Bind(
            this, [this](bool alive) { events.push_back(alive ? "alive" : "dead"); }));
        world.leave->Register(Delegate<void(GameFlow::LeaveGameplayStatus)>::Bind(
            this, [this](GameFlow::LeaveGameplayStatus s) {
                events.push_back(s == GameFlow::LeaveGameplayStatus::Lose ? "lose" : "other");
            }));
        world.moves->Register(Delegate<void(Cars::CarMoveInformation)>::Bind(
            this, [this](Cars::CarMoveInformation) { events.push_back("move"); }));
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }

    Testing::TestRoad road;
    Testing::DriftCarWorld world;
    Driver* driver = nullptr;
    std::vector<std::string> events;
};

TEST_F(SplineDriftCarTest, APredictionHandedOverBeforeInitializeIsRefusedWithAWarning) {
    Make(60.f, 10.f);
    CaptureLog();
    world.car->SetTrajectoryPrediction(nullptr);
    EXPECT_TRUE(
        LogContains("<color=yellow>Trying to initilize trajectory prediction service before creating!"));
}

TEST_F(SplineDriftCarTest, WithoutAPredictionWiredTheCarDrivesAndSaysWhyNothingIsDrawn) {
    Make(60.f, 10.f);
    world.car->wiring.trajectoryPrediction = nullptr;
    world.Initialize(road);
    CaptureLog();
    world.car->SetTrajectoryPrediction(nullptr);
    EXPECT_TRUE(LogContains("<color=yellow>This drift car has no trajectory prediction wired"));
    RunFrames(30);
    EXPECT_GT(world.car->GetMovementSpeed(), 0.f);
    world.car->Respawn();
    EXPECT_TRUE(world.car->IsAlive());
}

TEST_F(SplineDriftCarTest, InitializePutsTheCarAtTheLinesStartAliveAndAtRest) {
    Make(60.f, 10.f);
    world.Initialize(road);
    const TrackSample start = road.raceLine->GetSpline()->Evaluate(Levels::RaceLinePath::StartPercent);
    EXPECT_EQ(world.car->GetTransform()->Position(), start.position);
    EXPECT_NEAR(Vector3::Angle(world.car->GetTransform()->Forward(), start.forward), 0.f, 0.1f);
    EXPECT_TRUE(world.car->IsAlive());
    EXPECT_TRUE(world.body->IsKinematic());
    EXPECT_FALSE(world.body->UseGravity());
    EXPECT_EQ(world.car->GetMovementSpeed(), 0.f);
    EXPECT_EQ(world.car->CurrentTile(), road.tiles[0]);
    EXPECT_EQ(events, std::vector<std::string>{}); // a new car is alive already: no event
}

TEST_F(SplineDriftCarTest, SpeedStepsByAtMostOneUnitsWorthOfTheRate) {
    Make(60.f, 16.f);
    world.stats->minSpeed = 0.f;
    world.stats->maxSpeed = 0.4f;
    world.Initialize(road);
    // The rate is set in the frame, the same at every frame rate: 10 x (1/60 s x 100) per second
    // squared, frames of 0.02 s or not.
    const float rate = 10.f * (100.f / 60.f);
    RunFrames(1, 0.02f);
    const float before = world.car->GetMovementSpeed();
    RunFrames(1, 0.02f);
    EXPECT_NEAR(world.car->GetMovementSpeed() - before, 0.4f * rate * 0.02f, 1e-5f);
    world.stats->maxSpeed = 50.f;
    RunFrames(1, 0.02f); // the frame update asks for the new top speed after this frame's step
    const float next = world.car->GetMovementSpeed();
    RunFrames(1, 0.02f);
    EXPECT_NEAR(world.car->GetMovementSpeed() - next, 1.f * rate * 0.02f, 1e-5f);
}

TEST_F(SplineDriftCarTest, LeavingTheRoadRaisesTheAliveEventBeforeLoseAndNoMoveThatStep) {
    // A tight, narrow ring at full throttle.
    Make(25.f, 5.f);
    world.Initialize(road);
    RunFrames(600);
    ASSERT_EQ(Count("dead"), 1);
    ASSERT_EQ(Count("lose"), 1);
    const auto dead = std::find(events.begin(), events.end(), "dead");
    ASSERT_GE(dead - events.begin(), 2);
    EXPECT_EQ(*(dead - 1), "step"); // nothing between the step's start and the death
    EXPECT_EQ(*(dead + 1), "lose");
    // After the death the step does nothing: no more moves, and the body falls.
    EXPECT_EQ(std::find(dead, events.end(), "move"), events.end());
    EXPECT_FALSE(world.car->IsAlive());
    EXPECT_FALSE(world.body->IsKinematic());
    EXPECT_TRUE(world.body->UseGravity());
    EXPECT_LT(world.car->GetTransform()->Position().y, -1.f);
}

TEST_F(SplineDriftCarTest, ASlowCarRunsPastTheSeamWithoutEndingTheRace) {
    Make(60.f, 16.f);
    world.stats->maxSpeed = 25.f;
    world.stats->minSpeed = 20.f;
    world.Initialize(road);
    const float lap = road.raceLine->GetSpline()->CalculateLength();
    // 1.3 laps at up to 25 units per second.
    RunFrames(static_cast<int>(1.3f * lap / 23.f * 60.f));
    EXPECT_TRUE(world.car->IsAlive());
    EXPECT_EQ(Count("lose"), 0);
    EXPECT_EQ(world.car->SplineFollowPath(), road.raceLine);
    EXPECT_EQ(world.car->CurrentTile(), road.tiles[1]); // one tile on per pass of the line's end
    EXPECT_GT(world.progress->LastValue(), 1.1f);
    EXPECT_LT(world.progress->LastValue(), 1.5f);
    EXPECT_GT(Count("move"), 100);
}

TEST_F(SplineDriftCarTest, RespawnGoesBackFifteenPercentAtRestNeverBeforeTheStart) {
    Make(60.f, 16.f);
    world.stats->maxSpeed = 25.f;
    world.Initialize(road);
    TrackSpline* line = road.raceLine->GetSpline();
    const float lap = line->CalculateLength();
    for (float share : {0.05f, 0.5f}) {
        world.car->Respawn();
        RunFrames(static_cast<int>(share * lap / 22.f * 60.f));
        const float was = world.car->RespawnPercent();
        const float progressBefore = world.progress->LastValue();
        world.car->Respawn();
        const float expected = std::max(was - 0.15f, Levels::RaceLinePath::StartPercent);
        EXPECT_NEAR(world.projector->Percent(), expected, 1e-5) << share;
        EXPECT_EQ(world.car->GetTransform()->Position(), line->EvaluatePosition(expected)) << share;
        EXPECT_EQ(world.car->GetMovementSpeed(), 0.f);
        EXPECT_LE(world.progress->LastValue(), progressBefore);
        EXPECT_GE(world.progress->LastValue(), 0.f);
        // Still alive and driveable from there.
        RunFrames(30);
        EXPECT_TRUE(world.car->IsAlive()) << share;
    }
}

TEST_F(SplineDriftCarTest, RespawnAfterDeathBringsTheCarBackOnTheRoadItStandsOn) {
    Make(25.f, 5.f);
    world.Initialize(road);
    RunFrames(600);
    ASSERT_FALSE(world.car->IsAlive());
    driver->hold = false;
    world.car->Respawn();
    EXPECT_EQ(events.back(), "alive");
    EXPECT_TRUE(world.body->IsKinematic());
    EXPECT_EQ(world.body->Velocity(), Vector3::Zero());
    RunFrames(60);
    EXPECT_TRUE(world.car->IsAlive());
}

TEST_F(SplineDriftCarTest, ACarWhoseLevelIsGoneStandsStill) {
    Make(60.f, 16.f);
    world.Initialize(road);
    RunFrames(30);
    const int moves = Count("move");
    ASSERT_GT(moves, 0);
    Object::DestroyImmediate(road.level->GetGameObject());
    RunFrames(30);
    EXPECT_EQ(Count("move"), moves);
    EXPECT_EQ(world.car->SplineFollowPath(), nullptr);
    world.car->Respawn(); // nothing to put it back on
    EXPECT_EQ(Count("lose"), 0);
}

TEST_F(SplineDriftCarTest, DriftReportsTheBodyAngleToTheRoad) {
    Make(40.f, 30.f);
    world.Initialize(road);
    Race::PlayerCarDriftProvider provider(world.car);
    std::vector<float> angles;
    provider.RegisterCarDriftObserver(Delegate<void(Race::DriftInformation)>::Bind(
        this, [&](Race::DriftInformation d) { angles.push_back(d.DriftDeltaAngle()); }));
    world.car->ConnectDriftProvider(&provider);
    RunFrames(90);
    ASSERT_FALSE(angles.empty());
    // At speed in the bend the body stands at a clear angle to the road.
    EXPECT_GT(*std::max_element(angles.begin(), angles.end()), 5.f);
    EXPECT_EQ(world.car->GetMovementSpeedPercent(),
              Mathf::Clamp01((world.car->GetMovementSpeed() - 20.f) / 180.f));
}

} // namespace
