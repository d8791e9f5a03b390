// A graph of action lists joined by transitions with composite conditions.
#pragma once

#include "Runtime/Architecture/StateMachine/GraphSO.h"
#include "Runtime/Architecture/StateMachine/Transition.h"

#include <vector>

namespace SOArchitecture::StateMachine {

class ActionTransitionsGraphSO : public GraphSO {
public:
    std::unique_ptr<RuntimeGraph> GetRuntimeGraph() const override;
    // "defaultState": state name (required); "transitions": [{"from": name or absent, "to": name,
    // "condition": {"conditions": [...]}}, ...].
    void Load(const Engine::AssetReader& reader) override;

    ActionsStateSO* defaultState = nullptr;
    std::vector<Transition> transitions;
};

} // namespace SOArchitecture::StateMachine
