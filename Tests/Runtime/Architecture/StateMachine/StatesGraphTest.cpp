// The states graph under its runner: the default state is entered silently at start, a state
// that reports done is left at the runner's next step, copies carry the run-time fields.
#include "Runtime/Architecture/StateMachine/StatesGraphSO.h"
#include "Runtime/Architecture/StateMachine/StatesRuntimeGraph.h"
#include "Tests/Runtime/Architecture/StateMachine/StateMachineFixture.h"

namespace {

using namespace SOArchitecture::StateMachine;
using SOArchitecture::Channels::VoidChannelSO;
using Testing::FlowState;
using Testing::g_stateLog;
using Log = std::vector<std::string>;

// Raises a channel from the physics step of one chosen frame, as the car ends a race.
class PhysicsStepRaiser : public Engine::Component {
public:
    void FixedUpdate() override {
        if (armed && channel) channel->Raise();
        // Disarmed after the first physics step, so a frame with several steps raises only once.
        armed = false;
    }
    VoidChannelSO* channel = nullptr;
    bool armed = false;
};

class StatesGraphTest : public Testing::StateMachineFixture {
protected:
    void SetUp() override {
        StateMachineFixture::SetUp();
        preGame = Make<FlowState>("Game States/PreGame");
        gameplay = Make<FlowState>("Game States/Gameplay");
        win_ = Make<FlowState>("Game States/Win");
        showGameplay = Make<VoidChannelSO>("Channels/ShowGameplay");
        leave_ = Make<VoidChannelSO>("Channels/Leave");
        // Wires the chain PreGame, Gameplay, Win. Raising showGameplay finishes the first and
        // leave_ the second. Win has no channel, so nothing ends it.
        preGame->finish = showGameplay;
        preGame->next = gameplay;
        gameplay->finish = leave_;
        gameplay->next = win_;
        graph_ = Make<StatesGraphSO>("Game Flow");
        graph_->defaultState = preGame;
        graph_->states = {preGame, gameplay, win_};
    }
    // Finds the run-time copy that belongs to an authored state. Neither cast is checked: the
    // runner must have been given a states graph, and the state must be a FlowState.
    FlowState* CopyOf(Runner* runner, FlowState* state) {
        auto* runtime = static_cast<StatesRuntimeGraph*>(runner->GetRuntimeGraph());
        return static_cast<FlowState*>(runtime->RuntimeStateOf(state));
    }

    FlowState *preGame, *gameplay, *win_;
    VoidChannelSO *showGameplay, *leave_;
    StatesGraphSO* graph_;
};

TEST_F(StatesGraphTest, DefaultStateIsEnteredAtStartWithoutAnnouncement) {
    AddRunner(graph_);
    // The query is static and needs no runner, so it has to give null until one has started.
    EXPECT_EQ(Runner::GetCurrentState(), nullptr) << "no runner has started yet";
    RunFrames(1);
    EXPECT_EQ(Runner::GetCurrentState(), preGame);
    EXPECT_EQ(g_stateLog, (Log{"PreGame.enter", "PreGame.update"}));
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(TransitionLines().empty());
}

TEST_F(StatesGraphTest, ADoneStateIsLeftAtTheNextStepNotInsideTheRaise) {
    AddRunner(graph_);
    RunFrames(1);
    g_stateLog.clear();
    // The raise reaches the copy of PreGame, whose handler notes the next state and returns.
    // Nothing is exited or entered inside the call.
    showGameplay->Raise();
    EXPECT_TRUE(g_stateLog.empty()) << "the raise only records the outcome";
    EXPECT_EQ(Runner::GetCurrentState(), preGame);
    RunFrames(1);
    // Exit, enter, announcement, then the new state's first update, all in one step.
    EXPECT_EQ(g_stateLog, (Log{"PreGame.exit", "Gameplay.enter", "changed", "Gameplay.update"}));
    EXPECT_EQ(changes_, (Log{"PreGame \u279C Gameplay"}));
    EXPECT_EQ(TransitionLines(), (Log{"PreGame \u279C Gameplay"}));
    EXPECT_EQ(Runner::GetCurrentState(), gameplay);
    // The pre-game copy no longer listens.
    EXPECT_EQ(showGameplay->Listeners.Count(), 0u);
}

TEST_F(StatesGraphTest, ARaiseInThePhysicsStepSwitchesLaterInTheSameFrame) {
    AddRunner(graph_);
    auto* raiser = Engine::GameObject::Create("Car")->AddComponent<PhysicsStepRaiser>();
    // The frame length is given explicitly because the test depends on a physics step falling in
    // the frame it arms.
    RunFrames(1, 0.02f);
    showGameplay->Raise();
    // Moves on to Gameplay first. The raiser is not armed yet and does nothing in this frame.
    RunFrames(1, 0.02f);
    raiser->channel = leave_;
    raiser->armed = true;
    g_stateLog.clear();
    RunFrames(1, 0.02f);
    // The physics step comes before the runner's step, so a raise made there is acted on in the
    // same frame, down to Win's first update.
    EXPECT_EQ(g_stateLog, (Log{"Gameplay.exit", "Win.enter", "changed", "Win.update"}));
    EXPECT_EQ(TransitionLines(), (Log{"PreGame \u279C Gameplay", "Gameplay \u279C Win"}));
}

TEST_F(StatesGraphTest, TransitionLinesAreWrittenOnlyWhenAskedFor) {
    AddRunner(graph_, /*logTransitions=*/false);
    RunFrames(1);
    showGameplay->Raise();
    RunFrames(1);
    EXPECT_TRUE(TransitionLines().empty());
    EXPECT_EQ(changes_, (Log{"PreGame \u279C Gameplay"})) << "StateChanged is called either way";
}

TEST_F(StatesGraphTest, CopiesCarryTheRunTimeFieldsAndTheAssetsStayAsAuthored) {
    Runner* runner = AddRunner(graph_);
    RunFrames(1);
    showGameplay->Raise();
    // No frame has run since the raise, so the copy is done but has not been left. The checks
    // below can still see its outcome and its registration.
    EXPECT_TRUE(CopyOf(runner, preGame)->IsDone());
    EXPECT_EQ(CopyOf(runner, preGame)->NextState(), gameplay) << "next states name the authored assets";
    // The outcome and the entry count live on the copy. Written to the asset, they would carry
    // over into the next run.
    EXPECT_FALSE(preGame->IsDone());
    EXPECT_EQ(preGame->entries, 0);
    EXPECT_EQ(CopyOf(runner, preGame)->entries, 1);
    EXPECT_EQ(showGameplay->Listeners.Count(), 1u) << "the copy registered, once";

    // A new runner starts from the authored values again.
    Engine::Object::DestroyImmediate(runner->GetGameObject());
    Runner* second = AddRunner(graph_);
    RunFrames(1);
    // 1 and not 2: the second runner copied the asset, whose count is still 0, and not the first
    // runner's copy.
    EXPECT_EQ(CopyOf(second, preGame)->entries, 1);
    EXPECT_FALSE(CopyOf(second, preGame)->IsDone());
}

TEST_F(StatesGraphTest, AStateDoneWithItselfAsNextIsNeverReEntered) {
    // Set before the runner is made, since the copy takes its next state from the asset.
    preGame->next = preGame;
    AddRunner(graph_);
    RunFrames(1);
    showGameplay->Raise();
    g_stateLog.clear();
    RunFrames(2);
    // The state reports done but names itself, so the runner neither exits nor enters it. It just
    // keeps being updated.
    EXPECT_EQ(g_stateLog, (Log{"PreGame.update", "PreGame.update"}));
    EXPECT_TRUE(changes_.empty());
}

TEST_F(StatesGraphTest, SeveralOutcomesBeforeOneStepSwitchOnceToTheLast) {
    auto* openGarage = Make<VoidChannelSO>("Channels/OpenGarage");
    preGame->alternative = openGarage;
    preGame->alternativeNext = win_;
    AddRunner(graph_);
    RunFrames(1);
    // Three outcomes before a single step: Gameplay, Gameplay again, then Win. Each overwrites the
    // one before, so only Win is acted on and Gameplay is never entered.
    showGameplay->Raise();
    showGameplay->Raise();
    openGarage->Raise();
    g_stateLog.clear();
    RunFrames(2);
    EXPECT_EQ(g_stateLog, (Log{"PreGame.exit", "Win.enter", "changed", "Win.update", "Win.update"}));
    EXPECT_EQ(changes_, (Log{"PreGame \u279C Win"}));
}

TEST_F(StatesGraphTest, DestroyingTheRunnerLeavesTheStateAndClearsTheQuery) {
    Runner* runner = AddRunner(graph_);
    RunFrames(1);
    g_stateLog.clear();
    Engine::Object::Destroy(runner->GetGameObject());
    RunFrames(1);
    // The current state gets its exit, which is where it unregisters from its channels, and no
    // further update.
    EXPECT_EQ(g_stateLog, (Log{"PreGame.exit"}));
    EXPECT_EQ(showGameplay->Listeners.Count(), 0u) << "no handler of a destroyed copy is left behind";
    EXPECT_EQ(Runner::GetCurrentState(), nullptr);
    showGameplay->Raise(); // must not reach the destroyed copy
}

TEST_F(StatesGraphTest, ARunnerWithoutAGraphReportsItAndIdles) {
    AddRunner(nullptr);
    // Two frames, so the runner has to get past its start and then also through a later step
    // without a graph.
    RunFrames(2);
    EXPECT_TRUE(LogContains("is missing wiring.graph"));
    EXPECT_EQ(Runner::GetCurrentState(), nullptr);
}

} // namespace
