// A condition asset wrapping a composite condition, so chains can nest in other chains.
#pragma once

#include "Runtime/Architecture/StateMachine/CompositeCondition.h"
#include "Runtime/Architecture/StateMachine/ConditionSO.h"

namespace SOArchitecture::StateMachine {

class CompositeConditionSO : public ConditionSO {
public:
    bool IsTrue() const override { return composite.IsTrue(); }
    // "composite": {"conditions": [...]}.
    void Load(const Engine::AssetReader& reader) override;

    CompositeCondition composite;
};

} // namespace SOArchitecture::StateMachine
