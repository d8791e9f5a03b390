// The ghost of the best run in the running game, headless: the autopilot's winning race is
// stored as the level's ghost, and in the next race of the level the ghost car drives through
// the first race's placements at the same race times, within a centimetre at the samples.
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneSearch.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Ghost/GhostCar.h"
#include "Runtime/Race/Ghost/GhostStore.h"
#include "Runtime/Race/Timing/TimerManager.h"
#include "Tests/Game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Tarvio::GameFlow::GameDataManager;
using Tarvio::GameFlow::LeaveGameplayStatus;
using Tarvio::Race::RaceAutopilot;
using Tarvio::Race::Ghost::GhostCar;

using Engine::FindInScenes;

struct Placement {
    Engine::Vector3 car;
    Engine::Vector3 ghost;
    bool ghostShown = false;
};

// Every raced frame's placements by race time, as drawn after the frame.
std::map<float, Placement> PlayAndWatch(const fs::path& dataDir_, bool ghostOn, int& levelIndex) {
    std::map<float, Placement> frames;
    Testing::HeadlessGame::Launch launch;
    launch.dataDir = dataDir_;
    Testing::HeadlessGame game(1, RaceAutopilot::Style::Play, launch);
    GameDataManager::SetIsActiveGhost(ghostOn);
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterLateUpdate, [&] {
        auto* timer = FindInScenes<Tarvio::Race::TimerManager>();
        auto* car = FindInScenes<Tarvio::Cars::Car>();
        auto* ghost = FindInScenes<GhostCar>();
        if (!timer || !car || !ghost || !timer->Initialized()) return;
        levelIndex = GameDataManager::CurrentRaceLevelIndex();
        // The clock stops with the race: the first frame at each race time is the raced one.
        frames.emplace(
            timer->TimeSinceLevelStart(),
            Placement{car->GetTransform()->Position(), ghost->GetTransform()->Position(), ghost->Shown()});
    });
    EXPECT_TRUE(game.PlayOneRace(120.f));
    EXPECT_EQ(game.record->result, LeaveGameplayStatus::Win);
    return frames;
}

class GhostRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() / ("tarvio-ghost-race-" + std::to_string(::getpid()));
        fs::remove_all(dataDir_);
    }
    void TearDown() override { fs::remove_all(dataDir_); }
    fs::path dataDir_;
};

TEST_F(GhostRaceTest, TheNextRaceOfTheLevelDrivesTheBestRunBesideTheCar) {
    int levelIndex = -1;
    const auto first = PlayAndWatch(dataDir_, true, levelIndex);
    ASSERT_GT(first.size(), 600u);
    for (const auto& [time, frame] : first)
        ASSERT_FALSE(frame.ghostShown) << "no ghost before a best run, at " << time;

    // The stored run holds the first race's placements at its sample times.
    const auto stored = Tarvio::Race::Ghost::GhostStore(dataDir_ / "ghosts").Load(levelIndex);
    ASSERT_TRUE(stored) << "no ghost stored for level index " << levelIndex;
    EXPECT_NEAR(stored->run.Duration(), first.rbegin()->first, 0.05f);
    EXPECT_NEAR(static_cast<float>(stored->run.Samples().size()), stored->run.Duration() * 20.f, 3.f);
    for (const auto& sample : stored->run.Samples()) {
        const auto it = first.find(sample.time);
        if (it == first.end()) continue; // the finish line's own sample
        ASSERT_LT(Engine::Vector3::Distance(sample.position, it->second.car), 0.01f) << "at " << sample.time;
    }

    // The autopilot drives the same race again, so the ghost covers the car the whole way.
    const auto second = PlayAndWatch(dataDir_, true, levelIndex);
    size_t atSamples = 0;
    for (const auto& sample : stored->run.Samples()) {
        const auto it = second.find(sample.time);
        if (it == second.end()) continue;
        ++atSamples;
        ASSERT_TRUE(it->second.ghostShown) << "at " << sample.time;
        ASSERT_LT(Engine::Vector3::Distance(it->second.ghost, first.at(sample.time).car), 0.01f)
            << "at " << sample.time;
    }
    EXPECT_GT(atSamples, stored->run.Samples().size() - 2);
    // Between the samples it is interpolated close to where the car was.
    for (const auto& [time, frame] : second) {
        if (first.count(time) && time > stored->run.Samples().front().time) {
            ASSERT_LT(Engine::Vector3::Distance(frame.ghost, first.at(time).car), 0.1f) << "at " << time;
        }
    }

    // With the ghost switched off, nothing drives.
    for (const auto& [time, frame] : PlayAndWatch(dataDir_, false, levelIndex))
        ASSERT_FALSE(frame.ghostShown) << "at " << time;
}

} // namespace
