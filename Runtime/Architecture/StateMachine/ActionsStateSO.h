// A state made of a list of actions, run in list order on enter, update and exit. Used by the
// action-transitions graph.
#pragma once

#include "Runtime/Architecture/StateMachine/StateActionSO.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"

#include <vector>

namespace SOArchitecture::StateMachine {

class ActionsStateSO : public StateSO {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<ActionsStateSO>(*this); }

    // "actions": list of action asset names.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<StateActionSO*> actions;
};

} // namespace SOArchitecture::StateMachine
