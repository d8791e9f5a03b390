// A condition holding a bool that code sets.
#pragma once

#include "Runtime/Architecture/StateMachine/ConditionSO.h"

namespace SOArchitecture::StateMachine {

class BoolConditionSO : public ConditionSO {
public:
    bool IsTrue() const override { return _value; }
    void SetValue(bool value) { _value = value; }
    // "value": bool.
    void Load(const Engine::AssetReader& reader) override;

    bool _value = false;
};

} // namespace SOArchitecture::StateMachine
