// Text helpers of the state machine.
#pragma once

#include <string>

namespace SOArchitecture::StateMachine {

class StateSO;

class StateMachineUtility {
public:
    // "From ➜ To" with the states' asset names; "Any" for no from state, "Exit" for no to state.
    static std::string GetTransitionString(const StateSO* from, const StateSO* to);
    // An asset's own name: the last part of its resource name ("Game States/PreGame" -> "PreGame").
    static std::string AssetName(const StateSO* state);
};

} // namespace SOArchitecture::StateMachine
