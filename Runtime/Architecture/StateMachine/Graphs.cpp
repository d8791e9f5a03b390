// Building and loading of the two graph assets.
#include "Engine/Core/AssetReader.h"
#include "Runtime/Architecture/StateMachine/ActionTransitionsGraphSO.h"
#include "Runtime/Architecture/StateMachine/ActionTransitionsRuntimeGraph.h"
#include "Runtime/Architecture/StateMachine/StatesGraphSO.h"
#include "Runtime/Architecture/StateMachine/StatesRuntimeGraph.h"

namespace SOArchitecture::StateMachine {

// The constructor copies the states and enters the default one, so that state's OnEnter has
// already run when this returns.
std::unique_ptr<RuntimeGraph> StatesGraphSO::GetRuntimeGraph() const {
    return std::make_unique<StatesRuntimeGraph>(defaultState, states);
}

void StatesGraphSO::Load(const Engine::AssetReader& reader) {
    // Presence is tested before Ref resolves the name, so a graph with no starting state is
    // reported as such.
    if (!reader.Has("defaultState")) reader.Fail("defaultState", "is missing");
    reader.Ref("defaultState", defaultState);
    reader.RefList("states", states);
}

std::unique_ptr<RuntimeGraph> ActionTransitionsGraphSO::GetRuntimeGraph() const {
    return std::make_unique<ActionTransitionsRuntimeGraph>(defaultState, transitions);
}

void ActionTransitionsGraphSO::Load(const Engine::AssetReader& reader) {
    if (!reader.Has("defaultState")) reader.Fail("defaultState", "is missing");
    reader.Ref("defaultState", defaultState);
    // Edges are gathered in a local list and moved into the member after the loop, so an exception
    // halfway leaves the earlier transitions untouched.
    std::vector<Transition> read;
    const size_t count = reader.Count("transitions");
    for (size_t i = 0; i < count; ++i) {
        const Engine::AssetReader element = reader.Element("transitions", i);
        Transition transition;
        element.Ref("from", transition.from);
        element.Ref("to", transition.to);
        // An empty "from" passes, since it marks a global transition, but an edge needs somewhere
        // to go.
        if (!transition.to) element.Fail("to", "must name the state the transition goes to");
        if (!element.Has("condition")) element.Fail("condition", "is missing");
        // Parsed once here, with the element's own reader, so each edge owns its condition.
        transition.condition = CompositeCondition::Read(element.Child("condition"));
        read.push_back(std::move(transition));
    }
    transitions = std::move(read);
}

TARVIO_REGISTER_ASSET(StatesGraphSO);
TARVIO_REGISTER_ASSET(ActionTransitionsGraphSO);

} // namespace SOArchitecture::StateMachine
