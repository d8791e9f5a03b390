// Text helpers of the state machine.
#pragma once

#include <string>

namespace SOArchitecture::StateMachine {

class StateSO;

namespace StateMachineUtility {

// "From ➜ To" with the states' asset names; "Any" for no from state, "Exit" for no to state.
std::string GetTransitionString(const StateSO* from, const StateSO* to);
// An asset's own name: the last part of its resource name ("Game States/PreGame" -> "PreGame").
std::string AssetName(const StateSO* state);

} // namespace StateMachineUtility

} // namespace SOArchitecture::StateMachine
