// A condition holding a bool that code sets.
#pragma once

#include "Runtime/Architecture/StateMachine/ConditionSO.h"

namespace SOArchitecture::StateMachine {

class BoolConditionSO : public ConditionSO {
public:
    bool IsTrue() const override { return value; }
    void SetValue(bool on) { value = on; }
    // "value": bool.
    void Load(const Engine::AssetReader& reader) override;

    bool value = false;
};

} // namespace SOArchitecture::StateMachine
