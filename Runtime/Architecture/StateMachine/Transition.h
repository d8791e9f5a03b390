// An edge of the action-transitions graph: from a state (or from any state when it has none) to
// a state, taken when its composite condition holds.
#pragma once

#include "Runtime/Architecture/StateMachine/ActionsStateSO.h"
#include "Runtime/Architecture/StateMachine/CompositeCondition.h"

namespace SOArchitecture::StateMachine {

struct Transition {
    // Empty for a global transition, considered whatever the current state is.
    ActionsStateSO* from = nullptr;
    ActionsStateSO* to = nullptr;
    CompositeCondition condition;

    ActionsStateSO* From() const { return from; }
    ActionsStateSO* To() const { return to; }
    bool IsTrue() const { return condition.IsTrue(); }
};

} // namespace SOArchitecture::StateMachine
