#include "Runtime/Architecture/StateMachine/StatesRuntimeGraph.h"

#include "Engine/Core/Log.h"

#include <exception>

namespace SOArchitecture::StateMachine {

StatesRuntimeGraph::StatesRuntimeGraph(OutStateSO* defaultState, const std::vector<OutStateSO*>& states) {
    for (OutStateSO* state : states)
        _stateInstanceByState.CopyOf(state);
    _stateInstanceByState.CopyOf(defaultState);
    SetState(defaultState);
}

StatesRuntimeGraph::~StatesRuntimeGraph() {
    if (!_currentRuntimeState) return;
    try {
        _currentRuntimeState->OnExit();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("state machine: leaving '") + _currentState->Name() +
                           "' failed: " + e.what());
    }
}

OutStateSO* StatesRuntimeGraph::RuntimeStateOf(const OutStateSO* state) const {
    return _stateInstanceByState.Has(state) ? _stateInstanceByState.CopyOf(state) : nullptr;
}

void StatesRuntimeGraph::SetState(OutStateSO* state) {
    if (state == _currentState) return;
    if (_currentRuntimeState) _currentRuntimeState->OnExit();
    OutStateSO* previous = _currentState;
    _currentState = state;
    // A next state outside the graph gets its copy now rather than stopping the game; an empty
    // one ends the run ("Exit").
    _currentRuntimeState = _stateInstanceByState.CopyOf(state);
    if (_currentRuntimeState) _currentRuntimeState->OnEnter();
    OnStateChanged(previous, state);
}

void StatesRuntimeGraph::Run() {
    if (!_currentRuntimeState) return;
    if (_currentRuntimeState->IsDone()) SetState(_currentRuntimeState->NextState());
    if (_currentRuntimeState) _currentRuntimeState->OnUpdate();
}

} // namespace SOArchitecture::StateMachine
