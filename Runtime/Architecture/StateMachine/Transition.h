// An edge of the action-transitions graph: from a state (or from any state when it has none) to
// a state, taken when its composite condition holds.
#pragma once

#include "Runtime/Architecture/StateMachine/ActionsStateSO.h"
#include "Runtime/Architecture/StateMachine/CompositeCondition.h"

namespace SOArchitecture::StateMachine {

struct Transition {
    // Empty for a global transition, considered whatever the current state is.
    ActionsStateSO* _from = nullptr;
    ActionsStateSO* _to = nullptr;
    CompositeCondition _condition;

    ActionsStateSO* From() const { return _from; }
    ActionsStateSO* To() const { return _to; }
    bool IsTrue() const { return _condition.IsTrue(); }
};

} // namespace SOArchitecture::StateMachine
