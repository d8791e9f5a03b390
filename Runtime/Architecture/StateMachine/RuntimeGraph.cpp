/*
 * Exits the last state of a graph being destroyed. Derived destructors pass in the copy and its
 * authored asset, while the copies they own are still alive.
 */
#include "Runtime/Architecture/StateMachine/RuntimeGraph.h"

#include "Engine/Core/Log.h"

#include <exception>
#include <string>

namespace SOArchitecture::StateMachine {

void RuntimeGraph::LeaveOnDestroy(StateSO* runtimeState, const StateSO* authoredState) {
    if (!runtimeState) return;
    try {
        runtimeState->OnExit();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("state machine: leaving '") + authoredState->Name() +
                           "' failed: " + e.what());
    }
}

} // namespace SOArchitecture::StateMachine
