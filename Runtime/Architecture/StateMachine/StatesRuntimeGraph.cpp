/*
 * Runs the copies while reporting the authored states. Each Run first follows a finished state to
 * its next one, then updates whichever is current.
 */
#include "Runtime/Architecture/StateMachine/StatesRuntimeGraph.h"

namespace SOArchitecture::StateMachine {

StatesRuntimeGraph::StatesRuntimeGraph(OutStateSO* defaultState, const std::vector<OutStateSO*>& states) {
    for (OutStateSO* state : states)
        stateInstanceByState_.CopyOf(state);
    // A default state already in the list keeps the copy made above.
    stateInstanceByState_.CopyOf(defaultState);
    SetState(defaultState);
}

StatesRuntimeGraph::~StatesRuntimeGraph() {
    LeaveOnDestroy(currentRuntimeState_, currentState_);
}

OutStateSO* StatesRuntimeGraph::RuntimeStateOf(const OutStateSO* state) const {
    return stateInstanceByState_.Find(state);
}

void StatesRuntimeGraph::SetState(OutStateSO* state) {
    // A state naming itself as next is neither exited nor entered again.
    if (state == currentState_) return;
    if (currentRuntimeState_) currentRuntimeState_->OnExit();
    OutStateSO* previous = currentState_;
    // Set before OnEnter, so a query from there sees the new state.
    currentState_ = state;
    // A next state outside the graph gets its copy now rather than stopping the game; an empty
    // one ends the run ("Exit").
    currentRuntimeState_ = stateInstanceByState_.CopyOf(state);
    if (currentRuntimeState_) currentRuntimeState_->OnEnter();
    OnStateChanged(previous, state);
}

void StatesRuntimeGraph::Run() {
    if (!currentRuntimeState_) return;
    if (currentRuntimeState_->IsDone()) SetState(currentRuntimeState_->NextState());
    // Tested again because the switch may just have ended the run.
    if (currentRuntimeState_) currentRuntimeState_->OnUpdate();
}

} // namespace SOArchitecture::StateMachine
