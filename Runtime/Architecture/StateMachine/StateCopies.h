// The run-time copies of a graph's states: one per distinct authored asset, made on first use
// and owned by the graph.
#pragma once

#include "Runtime/Architecture/StateMachine/StateSO.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace SOArchitecture::StateMachine {

template <class State> class StateCopies {
public:
    // The copy of `state` (made now if there is none yet); null for a null state.
    State* CopyOf(const State* state) {
        if (!state) return nullptr;
        auto it = copies_.find(state);
        if (it != copies_.end()) return it->second.get();
        std::unique_ptr<StateSO> clone = state->Clone();
        auto* typed = dynamic_cast<State*>(clone.get());
        if (!typed)
            throw std::logic_error("state '" + state->Name() + "': Clone made a different kind of state");
        clone.release();
        copies_.emplace(state, std::unique_ptr<State>(typed));
        return typed;
    }

    // The copy already made of `state`, or null.
    State* Find(const State* state) const {
        auto it = copies_.find(state);
        return it != copies_.end() ? it->second.get() : nullptr;
    }
    size_t Count() const { return copies_.size(); }

private:
    std::unordered_map<const State*, std::unique_ptr<State>> copies_;
};

} // namespace SOArchitecture::StateMachine
