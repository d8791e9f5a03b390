/*
 * Builds a runtime graph from the wired asset in Start, steps it in Update and passes its state
 * changes on through StateChanged. Each runner owns its graph, while currentGraph_ is a shared,
 * non-owning pointer behind GetCurrentState.
 */
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Architecture/StateMachine/StateMachineUtility.h"

namespace SOArchitecture::StateMachine {

StateMachineRunner::~StateMachineRunner() {
    Shutdown();
}

StateSO* StateMachineRunner::GetCurrentState() {
    return currentGraph_ ? currentGraph_->CurrentState() : nullptr;
}

void StateMachineRunner::Reset() {
    StateChanged.Clear();
    currentGraph_ = nullptr;
}

void StateMachineRunner::Start() {
    // The default state is entered here, before the subscription: it is neither logged nor announced.
    runtimeGraph_ = wiring.graph->GetRuntimeGraph();
    // With several runners, the last one started answers GetCurrentState; an older one shutting
    // down leaves that pointer alone.
    currentGraph_ = runtimeGraph_.get();
    ListenWhileAlive(&runtimeGraph_->stateChanged, &StateMachineRunner::OnStateChanged);
}

void StateMachineRunner::Update() {
    if (runtimeGraph_) runtimeGraph_->Run();
}

void StateMachineRunner::OnDestroy() {
    Shutdown();
}

void StateMachineRunner::OnStateChanged(StateSO* from, StateSO* to) {
    if (wiring.logTransitions) Engine::Log::Info(StateMachineUtility::GetTransitionString(from, to));
    StateChanged.Invoke(from, to);
}

void StateMachineRunner::Shutdown() {
    // Both OnDestroy and the destructor come here, so the second call finds no graph and returns.
    if (!runtimeGraph_) return;
    // The query must not outlive the graph it reads.
    if (currentGraph_ == runtimeGraph_.get()) currentGraph_ = nullptr;
    // Destroying the graph exits its current state, so handlers run from that OnExit no longer see
    // this graph through GetCurrentState.
    runtimeGraph_.reset();
}

} // namespace SOArchitecture::StateMachine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 620,
                                           "SOArchitecture::StateMachine::StateMachineRunner",
                                           &SOArchitecture::StateMachine::StateMachineRunner::Reset};
} // namespace
