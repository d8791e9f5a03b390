/*
 * Cuts the current state's asset name down to what follows its last slash: "A/B/Win" gives "Win",
 * and a name without a slash comes back whole.
 */
#include "Runtime/Race/Autopilot/GameStateName.h"

#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"

namespace Tarvio::Race {

std::string CurrentGameStateName() {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    if (!state) return "";
    const std::string& name = state->Name();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace Tarvio::Race
