#include "Runtime/Architecture/StateMachine/StatesRuntimeGraph.h"

namespace SOArchitecture::StateMachine {

StatesRuntimeGraph::StatesRuntimeGraph(OutStateSO* defaultState, const std::vector<OutStateSO*>& states) {
    for (OutStateSO* state : states)
        _stateInstanceByState.CopyOf(state);
    _stateInstanceByState.CopyOf(defaultState);
    SetState(defaultState);
}

StatesRuntimeGraph::~StatesRuntimeGraph() {
    LeaveOnDestroy(_currentRuntimeState, _currentState);
}

OutStateSO* StatesRuntimeGraph::RuntimeStateOf(const OutStateSO* state) const {
    return _stateInstanceByState.Find(state);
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
