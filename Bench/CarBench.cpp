// The drift car's physics step on the largest authored level: its projector, the force step, the
// body turn, the 20-step path prediction with its on-road cuts, the car's own on-road test and the
// physics world's step.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Runtime/Cars/Drift/ITrajectoryPrediction.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Scenes/Locations/LocationScene.h"
#include "Tests/Runtime/Cars/DriftCarWorld.h"
#include "Tests/Support/EngineReset.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Tarvio;

// Takes the predicted points and cuts them where they leave the road, as the display does, but
// draws nothing.
class CountingDisplay : public Race::ITrajectoryPrediction {
public:
    explicit CountingDisplay(Race::TrajectoryPredictionAccuracyInformationSo* settings)
        : settings_(settings) {}
    Race::TrajectoryPredictionAccuracyInformationSo* TrajectoryPredictionAccuracySettings() const override {
        return settings_;
    }
    void Initialize(Cars::Car*, Cars::CarRoadFollower* follower) override { roadFollower_ = follower; }
    void CreateTrajectory(Engine::Vector3, float) override {}
    void CreateTrajectory(const std::vector<Engine::Vector3>& positions, Engine::Vector3) override {
        points += positions.size();
        cut = roadFollower_->FindClosestTrackOutPointIndex(positions);
    }
    void ClearTrajectory() override {}

    // What the benchmark reads back.
    size_t points = 0;
    int cut = -1;

private:
    Race::TrajectoryPredictionAccuracyInformationSo* settings_;
    Cars::CarRoadFollower* roadFollower_ = nullptr;
};

// The largest authored level with the drift car on it, its prediction connected.
struct CarOnLevel {
    Testing::DriftCarWorld world;
    std::unique_ptr<CountingDisplay> display;
    int64_t respawns = 0;

    CarOnLevel() {
        Testing::ResetEngine();
        Engine::Scene* scene = Engine::SceneManager::CreateScene("Location");
        Engine::SceneManager::SetActiveScene(scene);
        Scenes::BuildLocationContent(
            *scene, (Engine::AssetDatabase::Root().parent_path() / "Levels/level_08.json").string());
        Levels::Level* level = Levels::Level::Data().Level();
        world.Build();
        auto* stats = Engine::AssetDatabase::Load<Cars::CarStatsSO>("Cars/CarStats");
        display = std::make_unique<CountingDisplay>(
            Engine::AssetDatabase::Load<Race::TrajectoryPredictionAccuracyInformationSo>(
                "TrajectoryPrediction/PredictionAccuracy"));
        world.car->Initialize(stats, nullptr, level->Paths()[0], level->RacePath());
        world.car->SetTrajectoryPrediction(display.get());
        Engine::Time::SetInFixedStep(true);
    }
    ~CarOnLevel() {
        Engine::Time::SetInFixedStep(false);
        Testing::ResetEngine();
    }

    // One physics step: held below a moderate speed, so the car keeps to the road and drifts in
    // the bends.
    void Step() {
        if (world.car->GetMovementSpeed() < 20.f)
            world.car->Accelerate();
        else
            world.car->Brake();
        Engine::Physics::RestorePlacements();
        world.projector->FixedUpdate();
        world.roadFollower->wiring.roadSplineProjector->FixedUpdate();
        world.car->FixedUpdate();
        Engine::Physics::Step(Engine::Time::FixedDeltaTime());
        if (!world.car->IsAlive()) {
            world.car->Respawn();
            ++respawns;
        }
    }
};

void BM_DriftCarPhysicsStep(benchmark::State& state) {
    CarOnLevel race;
    for (auto _ : state)
        race.Step();
    state.counters["predicted points/step"] = benchmark::Counter(static_cast<double>(race.display->points) /
                                                                 static_cast<double>(state.iterations()));
    state.counters["respawns"] = static_cast<double>(race.respawns);
}
BENCHMARK(BM_DriftCarPhysicsStep)->Unit(benchmark::kMicrosecond);

// A minute of racing: 3,000 physics steps of the car alone.
void BM_DriftCarSixtySeconds(benchmark::State& state) {
    CarOnLevel race;
    for (auto _ : state)
        for (int i = 0; i < 3000; ++i)
            race.Step();
}
BENCHMARK(BM_DriftCarSixtySeconds)->Unit(benchmark::kMillisecond);

} // namespace
