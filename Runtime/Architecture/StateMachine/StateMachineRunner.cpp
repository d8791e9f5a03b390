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
    return s_currentGraph ? s_currentGraph->CurrentState() : nullptr;
}

void StateMachineRunner::Reset() {
    StateChanged.Clear();
    s_currentGraph = nullptr;
}

void StateMachineRunner::Start() {
    if (!_graph) {
        Engine::Log::Error("StateMachineRunner on '" + GetGameObject()->Name() + "': no graph is set", this);
        return;
    }
    // The default state is entered here, before the subscription: it is neither logged nor announced.
    _runtimeGraph = _graph->GetRuntimeGraph();
    s_currentGraph = _runtimeGraph.get();
    _runtimeGraph->stateChanged.Add({this, &StateMachineRunner::OnStateChanged});
}

void StateMachineRunner::Update() {
    if (_runtimeGraph) _runtimeGraph->Run();
}

void StateMachineRunner::OnDestroy() {
    Shutdown();
}

void StateMachineRunner::OnStateChanged(StateSO* from, StateSO* to) {
    if (_logTransitions) Engine::Log::Info(StateMachineUtility::GetTransitionString(from, to));
    StateChanged.Invoke(from, to);
}

void StateMachineRunner::Shutdown() {
    if (!_runtimeGraph) return;
    _runtimeGraph->stateChanged.Remove({this, &StateMachineRunner::OnStateChanged});
    // The query must not outlive the graph it reads.
    if (s_currentGraph == _runtimeGraph.get()) s_currentGraph = nullptr;
    _runtimeGraph.reset();
}

} // namespace SOArchitecture::StateMachine

namespace {
const Engine::StateRegistration kState{Engine::StateScope::GameFlow, 620,
                                       "SOArchitecture::StateMachine::StateMachineRunner",
                                       &SOArchitecture::StateMachine::StateMachineRunner::Reset};
} // namespace
