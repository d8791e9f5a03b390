// A condition asset: a plain read, without side effects, that transitions test each step.
#pragma once

#include "Engine/Core/Asset.h"

namespace SOArchitecture::StateMachine {

class ConditionSO : public Engine::Asset {
public:
    virtual bool IsTrue() const = 0;

protected:
    ConditionSO() = default;
};

} // namespace SOArchitecture::StateMachine
