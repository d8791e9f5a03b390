// How the pairs of a composite condition are read: negation of one pair, and the operator that
// joins a pair to the next one.
#pragma once

namespace SOArchitecture::StateMachine {

enum class LogicOperator { And = 0, Or = 1 };
enum class NegationOperator { Is = 0, Not = 1 };

} // namespace SOArchitecture::StateMachine
