// The run-time action-transitions graph: each step takes the first holding global transition,
// else the first holding transition of the current state, then updates the current state.
#pragma once

#include "Runtime/Architecture/StateMachine/RuntimeGraph.h"
#include "Runtime/Architecture/StateMachine/StateCopies.h"
#include "Runtime/Architecture/StateMachine/Transition.h"

#include <unordered_map>
#include <vector>

namespace SOArchitecture::StateMachine {

class ActionTransitionsRuntimeGraph : public RuntimeGraph {
public:
    // Copies the states the transitions name and the default state, and enters the default state.
    ActionTransitionsRuntimeGraph(ActionsStateSO* defaultState, const std::vector<Transition>& transitions);
    // Leaves the current state before its copy goes.
    ~ActionTransitionsRuntimeGraph() override;

    StateSO* CurrentState() const override { return currentState_; }
    void Run() override;

    ActionsStateSO* RuntimeStateOf(const ActionsStateSO* state) const;

private:
    using TransitionList = std::vector<Transition>;

    void SetState(ActionsStateSO* state);
    static const Transition* FirstHolding(const TransitionList& transitions);

    ActionsStateSO* currentState_ = nullptr;
    ActionsStateSO* currentRuntimeState_ = nullptr;
    StateCopies<ActionsStateSO> stateInstanceByState_;
    std::unordered_map<const ActionsStateSO*, TransitionList> transitionsByState_;
    const TransitionList* currentTransitions_ = &EmptyTransitions;
    TransitionList globalTransitions_;

    static const TransitionList EmptyTransitions;
};

} // namespace SOArchitecture::StateMachine
