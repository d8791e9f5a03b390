/*
 * Sorts the transitions by source state once, in the constructor; Run then picks at most one per
 * step and SetState carries it out. Lookups and announcements use the authored assets, while
 * OnEnter, OnUpdate and OnExit go to the graph's own copies.
 */
#include "Runtime/Architecture/StateMachine/ActionTransitionsRuntimeGraph.h"

namespace SOArchitecture::StateMachine {

const ActionTransitionsRuntimeGraph::TransitionList ActionTransitionsRuntimeGraph::EmptyTransitions;

ActionTransitionsRuntimeGraph::ActionTransitionsRuntimeGraph(ActionsStateSO* defaultState,
                                                             const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions) {
        stateInstanceByState_.CopyOf(transition.From());
        stateInstanceByState_.CopyOf(transition.To());
        if (!transition.From())
            globalTransitions_.push_back(transition);
        else
            transitionsByState_[transition.From()].push_back(transition);
    }
    stateInstanceByState_.CopyOf(defaultState);
    // Must follow the loop: SetState looks up the default state's transitions, and an unfilled map
    // would leave it on EmptyTransitions. A null default equals the initial currentState_, so
    // nothing is entered.
    SetState(defaultState);
}

ActionTransitionsRuntimeGraph::~ActionTransitionsRuntimeGraph() {
    LeaveOnDestroy(currentRuntimeState_, currentState_);
}

ActionsStateSO* ActionTransitionsRuntimeGraph::RuntimeStateOf(const ActionsStateSO* state) const {
    return stateInstanceByState_.Find(state);
}

const Transition* ActionTransitionsRuntimeGraph::FirstHolding(const TransitionList& transitions) {
    for (const Transition& transition : transitions)
        if (transition.IsTrue()) return &transition;
    return nullptr;
}

void ActionTransitionsRuntimeGraph::SetState(ActionsStateSO* state) {
    if (state == currentState_) return;
    if (currentRuntimeState_) currentRuntimeState_->OnExit();
    // Announced before the new state is entered (the states graph announces after).
    OnStateChanged(currentState_, state);
    currentState_ = state;
    currentRuntimeState_ = stateInstanceByState_.CopyOf(state);
    auto it = transitionsByState_.find(state);
    currentTransitions_ = it != transitionsByState_.end() ? &it->second : &EmptyTransitions;
    if (currentRuntimeState_) currentRuntimeState_->OnEnter();
}

void ActionTransitionsRuntimeGraph::Run() {
    const Transition* taken = FirstHolding(globalTransitions_);
    // A holding global transition hides the state's own ones even when it changes nothing: with A
    // current and a global to A holding, SetState returns at once, A's own list goes untested and
    // only OnUpdate runs.
    if (!taken) taken = FirstHolding(*currentTransitions_);
    if (taken) SetState(taken->To());
    if (currentRuntimeState_) currentRuntimeState_->OnUpdate();
}

} // namespace SOArchitecture::StateMachine
