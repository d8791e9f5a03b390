/*
 * Evaluates a chain in a single pass, without first grouping it into And runs, and builds chains
 * from asset data, where an empty chain or a pair without a condition is reported as a failure.
 */
#include "Runtime/Architecture/StateMachine/CompositeCondition.h"

#include "Engine/Core/AssetReader.h"

namespace SOArchitecture::StateMachine {

bool CompositeCondition::IsTrue() const {
    if (conditions.empty()) return false;
    bool result = conditions[0].IsTrue();
    // Each pair names how it joins the next, so the operator is carried over from the previous
    // pair. For A And B Or C with only C true, the result is false on reaching the Or and C then
    // replaces it, giving true.
    LogicOperator pending = conditions[0].logicOperator;
    for (size_t i = 1; i < conditions.size(); ++i) {
        const ConditionPair& pair = conditions[i];
        if (pending == LogicOperator::Or) {
            if (result) return true;
            // The run before this Or was false, so a new run starts from this pair alone.
            result = pair.IsTrue();
        } else {
            // Read even when the result is already false: a whole And run is always evaluated.
            const bool value = pair.IsTrue();
            result = result && value;
        }
        pending = pair.logicOperator;
    }
    return result;
}

CompositeCondition CompositeCondition::Read(const Engine::AssetReader& reader) {
    CompositeCondition composite;
    const size_t count = reader.Count("conditions");
    if (count == 0) reader.Fail("conditions", "needs at least one condition pair");
    for (size_t i = 0; i < count; ++i) {
        const Engine::AssetReader element = reader.Element("conditions", i);
        ConditionPair pair;
        element.Read("negationOperator", pair.negationOperator);
        element.Read("logicOperator", pair.logicOperator);
        if (!element.Has("condition")) element.Fail("condition", "is missing");
        element.Ref("condition", pair.condition);
        if (!pair.condition) element.Fail("condition", "must name a condition");
        composite.conditions.push_back(pair);
    }
    return composite;
}

} // namespace SOArchitecture::StateMachine
