// One step of an actions state: told when its state is entered, updated and exited. Actions are
// shared assets: every state that lists one runs it.
#pragma once

#include "Engine/Core/Asset.h"

namespace SOArchitecture::StateMachine {

class StateActionSO : public Engine::Asset {
public:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    StateActionSO() = default;
};

} // namespace SOArchitecture::StateMachine
