// A state of the state machine: an authored asset entered, updated once per step and exited.
// Graphs never run the authored asset itself but a run-time copy made by Clone, so the asset's
// fields keep their authored values; the copy shares every asset the state refers to.
#pragma once

#include "Engine/Core/Asset.h"

#include <memory>

namespace SOArchitecture::StateMachine {

class StateSO : public Engine::Asset {
public:
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;

    // A run-time copy with the same fields; a concrete state returns std::make_unique<Self>(*this).
    virtual std::unique_ptr<StateSO> Clone() const = 0;

protected:
    StateSO() = default;
    // A copy carries the name and fields, not the identity (id, life token) of the original.
    StateSO(const StateSO& other) : Engine::Asset() { SetName(other.Name()); }
};

} // namespace SOArchitecture::StateMachine
