// Composite conditions: And binds tighter than Or, And runs are read whole, the walk stops at
// the first Or reached with a true result, Not inverts, the last operator is ignored.
#include "Runtime/Architecture/StateMachine/CompositeCondition.h"
#include "Runtime/Architecture/StateMachine/BoolConditionSO.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace SOArchitecture::StateMachine;

// A condition that counts how often it is read.
class CountingCondition : public ConditionSO {
public:
    bool IsTrue() const override {
        ++reads;
        return value;
    }
    bool value = false;
    mutable int reads = 0;
};

struct PairCase {
    bool value;
    NegationOperator negation;
    LogicOperator join; // to the next pair
};

struct ChainCase {
    std::string name;
    std::vector<PairCase> pairs;
    bool expected;
    std::vector<int> reads; // how often each pair's condition was read
};

constexpr auto Is = NegationOperator::Is;
constexpr auto Not = NegationOperator::Not;
constexpr auto And = LogicOperator::And;
constexpr auto Or = LogicOperator::Or;

class CompositeConditionTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(CompositeConditionTest, EvaluatesLeftToRightWithAndBindingTighter) {
    const ChainCase& c = GetParam();
    std::array<CountingCondition, 4> conditions;
    CompositeCondition chain;
    for (size_t i = 0; i < c.pairs.size(); ++i) {
        conditions[i].value = c.pairs[i].value;
        chain.conditions.push_back({c.pairs[i].negation, &conditions[i], c.pairs[i].join});
    }
    EXPECT_EQ(chain.IsTrue(), c.expected);
    for (size_t i = 0; i < c.pairs.size(); ++i)
        EXPECT_EQ(conditions[i].reads, c.reads[i]) << "pair " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Chains, CompositeConditionTest,
    ::testing::Values(
        // P And Q Or R
        ChainCase{"AndOr_OnlyRTrue", {{false, Is, And}, {false, Is, Or}, {true, Is, And}}, true, {1, 1, 1}},
        ChainCase{"AndOr_PAndQTrue", {{true, Is, And}, {true, Is, Or}, {false, Is, And}}, true, {1, 1, 0}},
        ChainCase{"AndOr_OnlyPTrue", {{true, Is, And}, {false, Is, Or}, {false, Is, And}}, false, {1, 1, 1}},
        // P Or Q And R with P true stops before Q and R.
        ChainCase{"OrAnd_PTrueStops", {{true, Is, Or}, {false, Is, And}, {false, Is, And}}, true, {1, 0, 0}},
        ChainCase{"OrAnd_QAndRTrue", {{false, Is, Or}, {true, Is, And}, {true, Is, And}}, true, {1, 1, 1}},
        ChainCase{"OrAnd_OnlyQTrue", {{false, Is, Or}, {true, Is, And}, {false, Is, Or}}, false, {1, 1, 1}},
        // An And run is read whole even once it is false.
        ChainCase{"AndRunReadWhole", {{false, Is, And}, {true, Is, And}, {true, Is, And}}, false, {1, 1, 1}},
        ChainCase{"TwoAndRunsSecondTrue",
                  {{true, Is, And}, {false, Is, Or}, {true, Is, And}, {true, Is, Or}},
                  true,
                  {1, 1, 1, 1}},
        ChainCase{"NotInverts", {{true, Not, And}}, false, {1}},
        ChainCase{"NotOfFalseHolds", {{false, Not, Or}, {false, Is, And}}, true, {1, 0}},
        // The last pair's operator changes nothing.
        ChainCase{"LastOperatorIgnoredAnd", {{true, Is, Or}, {false, Is, And}}, true, {1, 0}},
        ChainCase{"LastOperatorIgnoredOr", {{false, Is, Or}, {false, Is, Or}}, false, {1, 1}}),
    [](const ::testing::TestParamInfo<ChainCase>& test) { return test.param.name; });

TEST(BoolConditionTest, HoldsTheValueItWasSet) {
    BoolConditionSO condition;
    EXPECT_FALSE(condition.IsTrue());
    condition.SetValue(true);
    EXPECT_TRUE(condition.IsTrue());
}

} // namespace
