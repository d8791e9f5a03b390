// A chain of conditions joined by And and Or, read left to right with And binding tighter than
// Or: true when at least one run of pairs joined by And is all true. Within an And run every
// condition is read; the walk stops at the first Or reached with a true result.
#pragma once

#include "Runtime/Architecture/StateMachine/ConditionSO.h"
#include "Runtime/Architecture/StateMachine/Operators.h"

#include <vector>

namespace Engine {
class AssetReader;
}

namespace SOArchitecture::StateMachine {

struct ConditionPair {
    NegationOperator negationOperator = NegationOperator::Is;
    ConditionSO* condition = nullptr;
    // Joins this pair to the next one; ignored on the last pair.
    LogicOperator logicOperator = LogicOperator::And;

    // A missing condition reads as false.
    bool IsTrue() const {
        const bool value = condition && condition->IsTrue();
        return negationOperator == NegationOperator::Not ? !value : value;
    }
};

struct CompositeCondition {
    std::vector<ConditionPair> conditions;

    // An empty chain holds nothing and reads as false; authored chains are checked on load.
    bool IsTrue() const;

    // Reads {"conditions": [{"negationOperator": 0|1, "condition": name, "logicOperator": 0|1}, ...]};
    // a chain needs at least one pair, each naming a condition.
    static CompositeCondition Read(const Engine::AssetReader& reader);
};

} // namespace SOArchitecture::StateMachine
