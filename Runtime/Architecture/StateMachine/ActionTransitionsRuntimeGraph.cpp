#include "Runtime/Architecture/StateMachine/ActionTransitionsRuntimeGraph.h"

namespace SOArchitecture::StateMachine {

const ActionTransitionsRuntimeGraph::TransitionList ActionTransitionsRuntimeGraph::s_emptyTransitions;

ActionTransitionsRuntimeGraph::ActionTransitionsRuntimeGraph(ActionsStateSO* defaultState,
                                                             const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions) {
        _stateInstanceByState.CopyOf(transition.From());
        _stateInstanceByState.CopyOf(transition.To());
        if (!transition.From())
            _globalTransitions.push_back(transition);
        else
            _transitionsByState[transition.From()].push_back(transition);
    }
    _stateInstanceByState.CopyOf(defaultState);
    SetState(defaultState);
}

ActionTransitionsRuntimeGraph::~ActionTransitionsRuntimeGraph() {
    LeaveOnDestroy(_currentRuntimeState, _currentState);
}

ActionsStateSO* ActionTransitionsRuntimeGraph::RuntimeStateOf(const ActionsStateSO* state) const {
    return _stateInstanceByState.Find(state);
}

const Transition* ActionTransitionsRuntimeGraph::FirstHolding(const TransitionList& transitions) {
    for (const Transition& transition : transitions)
        if (transition.IsTrue()) return &transition;
    return nullptr;
}

void ActionTransitionsRuntimeGraph::SetState(ActionsStateSO* state) {
    if (state == _currentState) return;
    if (_currentRuntimeState) _currentRuntimeState->OnExit();
    // Announced before the new state is entered (the states graph announces after).
    OnStateChanged(_currentState, state);
    _currentState = state;
    _currentRuntimeState = _stateInstanceByState.CopyOf(state);
    auto it = _transitionsByState.find(state);
    _currentTransitions = it != _transitionsByState.end() ? &it->second : &s_emptyTransitions;
    if (_currentRuntimeState) _currentRuntimeState->OnEnter();
}

void ActionTransitionsRuntimeGraph::Run() {
    const Transition* taken = FirstHolding(_globalTransitions);
    if (!taken) taken = FirstHolding(*_currentTransitions);
    if (taken) SetState(taken->To());
    if (_currentRuntimeState) _currentRuntimeState->OnUpdate();
}

} // namespace SOArchitecture::StateMachine
