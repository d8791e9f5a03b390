// The authored car on the authored levels: held all the way it swings off the road; a driver who
// lets go when the car goes fast keeps it on the road for a lap, drifting visibly in the bends.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Cars/Drift/DriftInformation.h"
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Scenes/Locations/LocationScene.h"
#include "Tests/Runtime/Cars/DriftCarWorld.h"
#include "Tests/Support/EngineFixture.h"

#include <filesystem>

using namespace Engine;
using namespace Tarvio;

namespace {

// Simulates whole runs on the level files and compares the extremes of each run with limits. Pilot
// gives the car one command per frame, Drive collects the run in an Outcome, and the tests differ
// in the speed at which the pilot lets go. The level content has to be built before the car is
// initialized, since the car takes its paths from the level.
class Pilot : public Component {
public:
    Cars::Car* car = nullptr;
    // The default is far above the car's speeds, so the throttle is held throughout.
    float releaseAbove = 1e9f;
    void Update() override {
        if (car->GetMovementSpeed() < releaseAbove)
            car->Accelerate();
        else
            car->Brake();
    }
};

struct Outcome {
    bool died = false;
    float seconds = 0.f;
    float laps = 0.f;
    float maxDrift = 0.f;
    float maxSpeed = 0.f;
};

class CarTuningTest : public Testing::EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    Outcome Drive(float releaseAbove, float seconds) {
        Scene* scene = SceneManager::CreateScene("Location");
        SceneManager::SetActiveScene(scene);
        const auto levels = AssetDatabase::Root().parent_path() / "Levels";
        Scenes::BuildLocationContent(*scene, (levels / GetParam()).string());
        Levels::Level* level = Levels::Level::Data().Level();
        EXPECT_NE(level, nullptr);
        // EXPECT_NE records the failure but carries on, and ASSERT_NE cannot be used in a function
        // that returns a value, so this check keeps the null level from being used below.
        if (!level) return Outcome{};
        Testing::DriftCarWorld world;
        world.Build();
        auto* stats = AssetDatabase::Load<Cars::CarStatsSO>("Cars/CarStats");
        world.car->Initialize(stats, nullptr, level->Paths()[0], level->RacePath());
        auto* pilot = GameObject::Create("Pilot")->AddComponent<Pilot>();
        pilot->car = world.car;
        pilot->releaseAbove = releaseAbove;
        Race::PlayerCarDriftProvider provider(world.car);
        Outcome run;
        provider.RegisterCarDriftObserver(
            Delegate<void(Race::DriftInformation)>::Bind(this, [&](Race::DriftInformation d) {
                run.maxDrift = std::max(run.maxDrift, d.DriftDeltaAngle());
            }));
        world.car->ConnectDriftProvider(&provider);
        // Time is counted at 60 frames per second: 120 seconds gives at most 7200 frames, fewer if
        // the car dies.
        for (int frame = 0; frame < seconds * 60.f && world.car->IsAlive(); ++frame) {
            RunFrames(1);
            run.maxSpeed = std::max(run.maxSpeed, world.car->GetMovementSpeed());
            run.seconds = frame / 60.f;
        }
        run.died = !world.car->IsAlive();
        run.laps = world.progress->LastValue();
        return run;
    }
};

TEST_P(CarTuningTest, HeldAllTheWayTheCarLeavesTheRoad) {
    const Outcome run = Drive(1e9f, 120.f);
    EXPECT_TRUE(run.died);
    // Well before a lap is done: holding never wins.
    EXPECT_LT(run.laps, 0.5f);
    EXPECT_GT(run.maxDrift, 9.f);
}

TEST_P(CarTuningTest, ACarHeldAtModerateSpeedDriftsAndStaysOnTheRoad) {
    // The pilot accelerates below a speed of 32 and brakes from 32 upwards, for up to 5400 frames.
    const Outcome run = Drive(32.f, 90.f);
    EXPECT_FALSE(run.died);
    EXPECT_GT(run.maxDrift, 5.f);
}

// Both tests run once per file, which makes 16 separate cases.
INSTANTIATE_TEST_SUITE_P(Levels, CarTuningTest,
                         ::testing::Values("level_01.json", "level_02.json", "level_03.json", "level_04.json",
                                           "level_05.json", "level_06.json", "level_07.json",
                                           "level_08.json"));

} // namespace
