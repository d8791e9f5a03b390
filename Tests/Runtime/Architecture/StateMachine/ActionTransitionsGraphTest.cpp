// The action-transitions graph: global transitions win, a global transition to the current
// state changes nothing, the change is announced before the new state is entered, actions run
// in list order and shared actions run for every state that lists them.
#include "Runtime/Architecture/StateMachine/ActionTransitionsGraphSO.h"
#include "Runtime/Architecture/StateMachine/BoolConditionSO.h"
#include "Runtime/Architecture/StateMachine/SetGameStateSO.h"
#include "Tests/Runtime/Architecture/StateMachine/StateMachineFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace SOArchitecture::StateMachine;
using SOArchitecture::Channels::VoidChannelSO;
using Testing::g_stateLog;
using Testing::LoggingAction;
using Log = std::vector<std::string>;

// Wraps one condition in a chain of a single pair. The And has no effect, since the operator of
// the last pair is ignored.
CompositeCondition When(ConditionSO* condition) {
    return CompositeCondition{{{NegationOperator::Is, condition, LogicOperator::And}}};
}

class ActionTransitionsGraphTest : public Testing::StateMachineFixture {
protected:
    void SetUp() override {
        StateMachineFixture::SetUp();
        shared_ = Make<LoggingAction>("Actions/Shared");
        // Index 0 is A, 1 is B and 2 is C, in both vectors: conditions_[i] is the condition for
        // going to states_[i].
        for (const char* name : {"A", "B", "C"}) {
            auto* state = Make<ActionsStateSO>(std::string("States/") + name);
            // The state's own action comes first and the shared one second, which fixes the order
            // of the log: "A.enter", then "Shared.enter". The shared action is one object listed
            // by all three states.
            state->actions = {Make<LoggingAction>(std::string("Actions/") + name), shared_};
            states_.push_back(state);
            // A new condition is false, so no transition holds until a test sets one.
            conditions_.push_back(Make<BoolConditionSO>(std::string("Conditions/To") + name));
        }
        graph_ = Make<ActionTransitionsGraphSO>("Graph");
        graph_->defaultState = states_[0];
    }
    // A null from makes the transition global, valid from whatever state is current. The condition
    // belongs to the target, so transitions to the same state hold or fail together. The order of
    // the calls is the authored order.
    void AddTransition(ActionsStateSO* from, int to) {
        graph_->transitions.push_back({from, states_[to], When(conditions_[to])});
    }

    std::vector<ActionsStateSO*> states_;
    std::vector<BoolConditionSO*> conditions_;
    LoggingAction* shared_;
    ActionTransitionsGraphSO* graph_;
};

TEST_F(ActionTransitionsGraphTest, AChangeIsAnnouncedBeforeTheNewStateIsEntered) {
    AddTransition(states_[0], 1);
    AddRunner(graph_);
    RunFrames(1);
    EXPECT_EQ(g_stateLog, (Log{"A.enter", "Shared.enter", "A.update", "Shared.update"}));
    g_stateLog.clear();
    conditions_[1]->SetValue(true);
    RunFrames(1);
    // The shared action gets an exit and an enter although both states list it. "changed" stands
    // between the old state's exits and the new state's enters, whereas the states graph announces
    // after entering.
    EXPECT_EQ(g_stateLog, (Log{"A.exit", "Shared.exit", "changed", "B.enter", "Shared.enter", "B.update",
                               "Shared.update"}));
    EXPECT_EQ(TransitionLines(), (Log{"A \u279C B"}));
}

TEST_F(ActionTransitionsGraphTest, AHoldingGlobalTransitionWinsOverTheStatesOwn) {
    AddTransition(states_[0], 1);
    // Added after the state's own transition, so its win cannot come from list order: global
    // transitions are looked at first.
    AddTransition(nullptr, 2);
    AddRunner(graph_);
    RunFrames(1);
    conditions_[1]->SetValue(true);
    conditions_[2]->SetValue(true);
    RunFrames(1);
    EXPECT_EQ(Runner::GetCurrentState(), states_[2]);
    EXPECT_EQ(changes_, (Log{"A \u279C C"}));
}

TEST_F(ActionTransitionsGraphTest, AGlobalTransitionToTheCurrentStateBlocksTheStatesOwn) {
    // Starts in C, so the global transition to C leads to the state that is already current.
    graph_->defaultState = states_[2];
    AddTransition(states_[2], 0);
    AddTransition(nullptr, 2);
    AddRunner(graph_);
    RunFrames(1);
    conditions_[0]->SetValue(true);
    conditions_[2]->SetValue(true);
    // Both conditions hold for three frames and nothing moves. The global transition is chosen
    // each time, changes nothing, and still keeps C's own transition to A from being taken.
    RunFrames(3);
    EXPECT_EQ(Runner::GetCurrentState(), states_[2]);
    EXPECT_TRUE(changes_.empty());
    // Once the global condition is false, C's own transition, which held all along, is taken in
    // the next frame.
    conditions_[2]->SetValue(false);
    RunFrames(1);
    EXPECT_EQ(Runner::GetCurrentState(), states_[0]);
}

TEST_F(ActionTransitionsGraphTest, TheFirstHoldingTransitionInAuthoredOrderIsTaken) {
    // C is listed before B, against the order in which the states were made. Ending in C therefore
    // shows that the transition list decides.
    AddTransition(states_[0], 2);
    AddTransition(states_[0], 1);
    AddRunner(graph_);
    RunFrames(1);
    conditions_[1]->SetValue(true);
    conditions_[2]->SetValue(true);
    RunFrames(1);
    EXPECT_EQ(changes_, (Log{"A \u279C C"}));
}

TEST_F(ActionTransitionsGraphTest, AStateWithoutTransitionsStays) {
    AddTransition(states_[0], 1);
    AddRunner(graph_);
    RunFrames(1);
    conditions_[1]->SetValue(true);
    RunFrames(1);
    // No transition in this graph leads to A, so setting this condition has nothing to act on. The
    // only transition starts at A, which is no longer current, so B stays.
    conditions_[0]->SetValue(true);
    RunFrames(2);
    EXPECT_EQ(Runner::GetCurrentState(), states_[1]);
}

TEST(SetGameStateTest, RaisesItsChannelsInListOrderOnEnter) {
    Log log;
    VoidChannelSO first, second;
    // Each channel's own address serves as the target of its handler. Both write to one log, so
    // the order across the channels can be seen.
    first.Register(Engine::Delegate<void()>::Bind(&first, [&] { log.push_back("first"); }));
    second.Register(Engine::Delegate<void()>::Bind(&second, [&] { log.push_back("second"); }));
    SetGameStateSO action;
    // The order differs from the order of creation, and second is listed twice: a repeated channel
    // is raised as often as it is listed.
    action.channels = {&second, &first, &second};
    // Update and exit come first so that the empty log proves they raise nothing. Only entering
    // does.
    action.OnUpdate();
    action.OnExit();
    EXPECT_TRUE(log.empty());
    action.OnEnter();
    EXPECT_EQ(log, (Log{"second", "first", "second"}));
}

// Graph files: states and conditions named by resource name; faults name the file and field.
class GraphFileTest : public Testing::StateMachineFixture {
protected:
    void SetUp() override {
        StateMachineFixture::SetUp();
        // The root is shared by the whole process and has to be put back in TearDown.
        previousRoot_ = Engine::AssetDatabase::Root();
        root_ = std::filesystem::temp_directory_path() / ("tarvio-graphs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        Engine::AssetDatabase::SetRoot(root_);
        // The files that the graphs refer to by name. "Go" is true from the start, so a graph
        // using it needs no help from the test.
        Write("A", R"({"type": "ActionsStateSO"})");
        Write("B", R"({"type": "ActionsStateSO"})");
        Write("Go", R"({"type": "BoolConditionSO", "value": true})");
    }
    void TearDown() override {
        // Restored before the directory goes, so the database never points at deleted files.
        Engine::AssetDatabase::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        StateMachineFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root_ / (name + ".json")) << json;
    }
    // Returns the message of a failed load, or an empty string if the load succeeded. An empty
    // string contains neither the file nor the field, so an unexpected success fails the checks of
    // the caller. Exceptions of other types are not caught.
    std::string LoadError(const std::string& name) {
        try {
            // Loads through the base type; the "type" field of the file decides which graph class
            // is built.
            Engine::AssetDatabase::Load<GraphSO>(name);
        } catch (const Engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path root_, previousRoot_;
};

TEST_F(GraphFileTest, AnAuthoredGraphRuns) {
    // The second pair leaves out both operators, so they are optional in a file. Both pairs name
    // the same condition asset.
    Write("Graph", R"({"type": "ActionTransitionsGraphSO", "defaultState": "A",
        "transitions": [{"from": "A", "to": "B", "condition": {"conditions": [
            {"negationOperator": 1, "condition": "Go", "logicOperator": 1},
            {"condition": "Go"}]}}]})");
    AddRunner(Engine::AssetDatabase::Load<GraphSO>("Graph"));
    RunFrames(2);
    EXPECT_EQ(changes_, (Log{"A \u279C B"}));
}

TEST_F(GraphFileTest, FaultsNameTheFileAndTheField) {
    Write("NoTarget", R"({"type": "ActionTransitionsGraphSO", "defaultState": "A",
        "transitions": [{"from": "A", "condition": {"conditions": [{"condition": "Go"}]}}]})");
    // This transition has no "from", which is allowed and makes it global. The fault is the empty
    // list of conditions.
    Write("EmptyChain", R"({"type": "ActionTransitionsGraphSO", "defaultState": "A",
        "transitions": [{"to": "B", "condition": {"conditions": []}}]})");
    Write("NoDefault", R"({"type": "StatesGraphSO", "states_": []})");
    // No file is called "Nowhere". The error has to name the graph that refers to it,
    // UnknownState.json, and the field holding the reference.
    Write("UnknownState", R"({"type": "StatesGraphSO", "defaultState": "Nowhere"})");
    for (auto [name, field] :
         {std::pair{"NoTarget", "to"}, std::pair{"EmptyChain", "conditions"},
          std::pair{"NoDefault", "defaultState"}, std::pair{"UnknownState", "defaultState"}}) {
        // Each file has a single fault, and the message must contain two things: for "NoTarget",
        // both "NoTarget.json" and "to".
        const std::string error = LoadError(name);
        EXPECT_NE(error.find(std::string(name) + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(field), std::string::npos) << name << ": " << error;
    }
}

} // namespace
