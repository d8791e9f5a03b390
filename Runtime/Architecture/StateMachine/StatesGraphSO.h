// A graph of states that decide for themselves when they are done and what comes next (the game
// flow is one).
#pragma once

#include "Runtime/Architecture/StateMachine/GraphSO.h"
#include "Runtime/Architecture/StateMachine/OutStateSO.h"

#include <vector>

namespace SOArchitecture::StateMachine {

class StatesGraphSO : public GraphSO {
public:
    std::unique_ptr<RuntimeGraph> GetRuntimeGraph() const override;
    // "defaultState": state name (required); "states": list of state names.
    void Load(const Engine::AssetReader& reader) override;

    OutStateSO* defaultState = nullptr;
    std::vector<OutStateSO*> states;
};

} // namespace SOArchitecture::StateMachine
