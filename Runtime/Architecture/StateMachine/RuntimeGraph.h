// A graph being run: the runner's own object, built from a graph asset and stepped once per
// frame. It works on run-time copies of the states but names the authored assets everywhere
// (current state, change notifications, next states).
#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"

namespace SOArchitecture::StateMachine {

class RuntimeGraph {
public:
    virtual ~RuntimeGraph() = default;
    RuntimeGraph(const RuntimeGraph&) = delete;
    RuntimeGraph& operator=(const RuntimeGraph&) = delete;

    // Called with the authored states on every change; empty ends read as "Any" and "Exit".
    Engine::Event<StateSO*, StateSO*> stateChanged;

    // The authored asset of the current state.
    virtual StateSO* CurrentState() const = 0;
    // One step.
    virtual void Run() = 0;

    void OnStateChanged(StateSO* from, StateSO* to) { stateChanged.Invoke(from, to); }

protected:
    RuntimeGraph() = default;
    // Leaves the current state's copy when the graph goes, so it drops its channel registrations;
    // a failure is logged, never thrown out of a destructor.
    static void LeaveOnDestroy(StateSO* runtimeState, const StateSO* authoredState);
};

} // namespace SOArchitecture::StateMachine
