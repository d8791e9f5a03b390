/*
 * Formats a number with spaces between groups of three digits.
 */
#include "Runtime/UI/DisplayString.h"

namespace Tarvio::UI {

std::string PointsDisplayString(long long number) {
    const bool negative = number < 0;
    std::string digits = std::to_string(negative ? -number : number);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For "12480" the space comes at i = 2, where three digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

} // namespace Tarvio::UI
