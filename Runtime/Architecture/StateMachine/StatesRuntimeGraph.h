// The run-time states graph: the current state reports done and names its next state; the
// switch happens at the start of the next Run, then the (new) current state is updated.
#pragma once

#include "Runtime/Architecture/StateMachine/OutStateSO.h"
#include "Runtime/Architecture/StateMachine/RuntimeGraph.h"
#include "Runtime/Architecture/StateMachine/StateCopies.h"

#include <vector>

namespace SOArchitecture::StateMachine {

class StatesRuntimeGraph : public RuntimeGraph {
public:
    // Copies every state, then the default state, and enters the default state.
    StatesRuntimeGraph(OutStateSO* defaultState, const std::vector<OutStateSO*>& states);
    // Leaves the current state, so its copy drops its channel registrations before it goes.
    ~StatesRuntimeGraph() override;

    StateSO* CurrentState() const override { return currentState_; }
    void Run() override;

    // The run-time copy of an authored state, if the graph has made one.
    OutStateSO* RuntimeStateOf(const OutStateSO* state) const;

private:
    void SetState(OutStateSO* state);

    OutStateSO* currentState_ = nullptr;
    OutStateSO* currentRuntimeState_ = nullptr;
    StateCopies<OutStateSO> stateInstanceByState_;
};

} // namespace SOArchitecture::StateMachine
