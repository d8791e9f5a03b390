// The game's flow through its five states: which raise moves where, that moves happen at the
// runner's next step, and the views, race start and scene requests each state makes.
#include "Tests/Runtime/GameFlow/GameStates/GameStatesFixture.h"

#include <functional>
#include <map>

namespace {

using Log = std::vector<std::string>;
using GameStatesTest = Testing::GameStatesFixture;

// One frame's raises, then the state the flow is in after the frame.
struct Step {
    // Must be one of the keys in GameFlowTest::Raise.
    std::string raise;
    // The state's short name as Current() gives it, also when the raise is expected to change
    // nothing.
    std::string stateAfter;
};

struct FlowCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits,
    // without spaces.
    std::string name;
    std::vector<Step> steps;
};

// Runs one scripted path through the flow per FlowCase. The words of a step are turned into
// channel raises by Raise(), and the test then compares the state before and after a single frame.
class GameFlowTest : public Testing::GameStatesFixture, public ::testing::WithParamInterface<FlowCase> {
protected:
    void Raise(const std::string& what) {
        // Entries with two raises make both in one call, with no frame between them. That is how
        // "lose then win" tests two outcomes arriving in the same frame.
        const std::map<std::string, std::function<void()>> raises = {
            {"show gameplay", [this] { showGameplay_->Raise(); }},
            {"open garage", [this] { openGarage_->Raise(); }},
            {"exit garage", [this] { exitGarage_->Raise(); }},
            {"exit win", [this] { exitWin_->Raise(); }},
            {"exit win twice", [this] { exitWin_->Raise(), exitWin_->Raise(); }},
            {"exit game over", [this] { exitGameOver_->Raise(); }},
            {"win", [this] { leave_->Raise(Status::Win); }},
            {"lose", [this] { leave_->Raise(Status::Lose); }},
            {"lose then win", [this] { leave_->Raise(Status::Lose), leave_->Raise(Status::Win); }},
            {"nothing", [] {}},
        };
        // at() throws on an unknown key, so a mistyped step fails the test instead of passing as a
        // raise that did nothing.
        raises.at(what)();
    }
};

TEST_P(GameFlowTest, RaisesMoveTheFlowAtTheNextStep) {
    StartFlow();
    ASSERT_EQ(Current(), "PreGame");
    for (const Step& step : GetParam().steps) {
        // Kept to show that the raise only requests a move: in "win", the state must still be
        // Gameplay here and become Win after the frame.
        const std::string before = Current();
        Raise(step.raise);
        EXPECT_EQ(Current(), before) << step.raise << ": no switch inside the raise";
        RunFrames(1);
        EXPECT_EQ(Current(), step.stateAfter) << "after " << step.raise;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flow, GameFlowTest,
    ::testing::Values(
        FlowCase{"WinAndBack", {{"show gameplay", "Gameplay"}, {"win", "Win"}, {"exit win", "PreGame"}}},
        FlowCase{"LoseAndRetry",
                 {{"show gameplay", "Gameplay"}, {"lose", "GameOver"}, {"exit game over", "PreGame"}}},
        FlowCase{"GarageAndBack", {{"open garage", "Garage"}, {"exit garage", "PreGame"}}},
        // Only the pre-game state listens to show gameplay.
        FlowCase{"ShowGameplayInTheGarageDoesNothing",
                 {{"open garage", "Garage"}, {"show gameplay", "Garage"}}},
        FlowCase{"ResultExitsOnlyReachTheirOwnState",
                 {{"show gameplay", "Gameplay"}, {"lose", "GameOver"}, {"exit win", "GameOver"}}},
        FlowCase{"ExitWinTwiceSwitchesOnce",
                 {{"show gameplay", "Gameplay"},
                  {"win", "Win"},
                  {"exit win twice", "PreGame"},
                  {"nothing", "PreGame"}}},
        // A race is decided once: a win after the loss (the car crossing the finish behind the
        // time-out panel) changes nothing, in the same frame or later.
        FlowCase{"TheFirstOutcomeDecides", {{"show gameplay", "Gameplay"}, {"lose then win", "GameOver"}}},
        FlowCase{"AWinAfterTheLossIsDropped",
                 {{"show gameplay", "Gameplay"},
                  {"lose", "GameOver"},
                  {"win", "GameOver"},
                  {"exit game over", "PreGame"},
                  {"show gameplay", "Gameplay"},
                  {"win", "Win"}}},
        FlowCase{"LeaveOutsideTheRaceDoesNothing", {{"win", "PreGame"}, {"exit win", "PreGame"}}}),
    [](const ::testing::TestParamInfo<FlowCase>& test) { return test.param.name; });

TEST_F(GameStatesTest, ATapBeforeTheRaceScenesAreInStartsTheRaceOnceTheyAre) {
    // Set before the flow starts, because pre-game asks for its load as soon as it is entered.
    holdLoads_ = true;
    StartFlow();
    ASSERT_EQ(heldLoads_.size(), 1u);
    log_.clear();
    showGameplay_->Raise();
    // Two frames, so the tap is seen to wait for the load and not merely to act one step late.
    RunFrames(2);
    EXPECT_EQ(log_, Log{}) << "no race on a scene still loading";
    // Finishes the held load by hand. The earlier tap was remembered, so the race starts without
    // another one.
    heldLoads_.front()->OnComplete();
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"Show Gameplay View", "Start Race"}));

    // A load that finishes after the screen was left starts nothing.
    leave_->Raise(Status::Win);
    RunFrames(1);
    exitWin_->Raise();
    RunFrames(1);
    // Coming back to pre-game has asked for a second load, which is held as well.
    ASSERT_EQ(heldLoads_.size(), 2u);
    // Kept so that the load can be completed after pre-game has been left for the garage.
    const auto again = heldLoads_.back();
    openGarage_->Raise();
    RunFrames(1);
    log_.clear();
    // Pre-game is no longer current, so this late completion must neither show a view nor start a
    // race.
    again->OnComplete();
    RunFrames(1);
    EXPECT_EQ(log_, Log{});
}

TEST_F(GameStatesTest, EachStateShowsItsViewAndMakesItsRequestsInOrder) {
    StartFlow();
    EXPECT_EQ(log_, (Log{"Show PreGame View", "entered pre-game", "load Gameplay (active)"}));
    log_.clear();
    showGameplay_->Raise();
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"Show Gameplay View", "Start Race"}));
    log_.clear();
    leave_->Raise(Status::Win);
    // This frame is needed between the two raises: the exit from the win screen is heard only once
    // Win is the current state.
    RunFrames(1);
    exitWin_->Raise();
    RunFrames(1);
    // Back in pre-game: a fresh location and gameplay scene are asked for again.
    EXPECT_EQ(log_,
              (Log{"Show Win View", "Show PreGame View", "entered pre-game", "load Gameplay (active)"}));
    EXPECT_EQ(TransitionLines(),
              (Log{"PreGame \u279C Gameplay", "Gameplay \u279C Win", "Win \u279C PreGame"}));
}

TEST_F(GameStatesTest, TheGarageUnloadsTheGameplaySceneAndLoadsItsOwn) {
    StartFlow();
    log_.clear();
    openGarage_->Raise();
    EXPECT_EQ(log_, (Log{"unload Gameplay"})) << "the unload is asked for inside the raise";
    RunFrames(1);
    exitGarage_->Raise();
    RunFrames(1);
    // The log is not cleared on the way, so it covers the whole round trip. "unload Garage" stands
    // before "Show PreGame View", as the garage scene is given up before pre-game is entered.
    EXPECT_EQ(log_, (Log{"unload Gameplay", "Show Garage View", "load Garage (active)", "unload Garage",
                         "Show PreGame View", "entered pre-game", "load Gameplay (active)"}));
}

TEST_F(GameStatesTest, AStatusWithoutAStateIsReportedAndTheRaceGoesOn) {
    StartFlow();
    showGameplay_->Raise();
    RunFrames(1);
    leave_->Raise(Status::Quit);
    // A second frame shows that no delayed move follows the report.
    RunFrames(2);
    EXPECT_EQ(Current(), "Gameplay");
    EXPECT_TRUE(LogContains("no state is paired with leave status 3")) << "the message names the status";
    // The unpaired status must not count as the race's one outcome, so a later loss still ends it.
    leave_->Raise(Status::Lose);
    RunFrames(1);
    EXPECT_EQ(Current(), "GameOver");
}

TEST_F(GameStatesTest, StatesListenOnlyWhileCurrentAndAssetsStayUntouched) {
    StartFlow();
    // One listener, from pre-game. The leave channel has none yet, because gameplay is not the
    // current state.
    EXPECT_EQ(showGameplay_->Listeners.Count(), 1u);
    EXPECT_EQ(leave_->ValueListeners.Count(), 0u);
    showGameplay_->Raise();
    RunFrames(1);
    // Leaving pre-game must remove its listeners from both channels. One left behind would let a
    // later raise move the flow from the wrong state.
    EXPECT_EQ(showGameplay_->Listeners.Count(), 0u);
    EXPECT_EQ(openGarage_->Listeners.Count(), 0u);
    EXPECT_EQ(leave_->ValueListeners.Count(), 1u);
    EXPECT_FALSE(preGame_->IsDone()) << "the run-time copy carries the done flag, not the asset";
}

TEST_F(GameStatesTest, AnEmptyViewShowsNothing) {
    // Changed on the asset before the flow starts, since the flow runs on run-time copies of its
    // states.
    gameplay_->showView = nullptr;
    StartFlow();
    showGameplay_->Raise();
    // Drops the lines pre-game wrote. The move itself comes with the next frame, so what gameplay
    // logs on entry is still caught.
    log_.clear();
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"Start Race"}));
}

} // namespace
