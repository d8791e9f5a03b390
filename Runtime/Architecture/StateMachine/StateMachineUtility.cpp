/*
 * Builds the readable text of a state change, replacing null ends before AssetName, which needs a
 * real state, is called.
 */
#include "Runtime/Architecture/StateMachine/StateMachineUtility.h"

#include "Runtime/Architecture/StateMachine/StateSO.h"

namespace SOArchitecture::StateMachine {

std::string StateMachineUtility::AssetName(const StateSO* state) {
    const std::string& name = state->Name();
    const size_t slash = name.find_last_of('/');
    // In "Game States/PreGame" the slash is at 11, so the text from 12 on is kept.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string StateMachineUtility::GetTransitionString(const StateSO* from, const StateSO* to) {
    return (from ? AssetName(from) : std::string("Any")) + " \u279C " +
           (to ? AssetName(to) : std::string("Exit"));
}

} // namespace SOArchitecture::StateMachine
