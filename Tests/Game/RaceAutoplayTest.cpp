// Every authored level, headless: the autopilot wins it with at least 8 % of its time limit to
// spare (a limit the autopilot barely makes is one a player can lose by a hair), and holding the
// screen the whole race loses it.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Support/AuthoredLevels.h"

#include <gtest/gtest.h>

namespace {

using Tarvio::GameFlow::LeaveGameplayStatus;
using Tarvio::Race::RaceAutopilot;

// Levels count from 1 but the container from 0, so level 1 reads index 0. There is no engine reset
// here, as the calling test's game is still alive.
float TimeLimit(int level) {
    auto* levels =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    return levels->GetLevelInformationByIndex(level - 1)->maximumTimeToCompleteLevel;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, TheAutopilotWinsWithinTheTimeLimit) {
    Testing::HeadlessGame game(GetParam(), RaceAutopilot::Style::Play);
    ASSERT_TRUE(game.PlayOneRace(400.f));
    const float limit = TimeLimit(GetParam());
    EXPECT_EQ(game.record->level, GetParam());
    EXPECT_EQ(game.record->result, LeaveGameplayStatus::Win) << game.record->Describe();
    EXPECT_LE(game.record->raceTime, limit * 0.92f) << game.record->Describe() << ", limit " << limit;
    EXPECT_FLOAT_EQ(game.record->bestTime, game.record->raceTime); // a first win is the best
    EXPECT_GT(game.record->driftPoints, 0);
}

TEST_P(EveryLevel, HoldingTheWholeRaceLoses) {
    Testing::HeadlessGame game(GetParam(), RaceAutopilot::Style::HoldAlways);
    ASSERT_TRUE(game.PlayOneRace(400.f));
    EXPECT_EQ(game.record->result, LeaveGameplayStatus::Lose) << game.record->Describe();
    EXPECT_LT(game.record->bestTime, 0.f); // a loss stores nothing
}

INSTANTIATE_TEST_SUITE_P(Authored, EveryLevel, ::testing::Range(1, Testing::AuthoredLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return "Level" + std::to_string(test.param);
                         });

} // namespace
