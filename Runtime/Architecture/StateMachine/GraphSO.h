// An authored graph asset; the runner turns it into a runtime graph when it starts.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/Architecture/StateMachine/RuntimeGraph.h"

#include <memory>

namespace SOArchitecture::StateMachine {

class GraphSO : public Engine::Asset {
public:
    // A new runtime graph with its own state copies; its default state is entered here.
    virtual std::unique_ptr<RuntimeGraph> GetRuntimeGraph() const = 0;

protected:
    GraphSO() = default;
};

} // namespace SOArchitecture::StateMachine
