// The figures the warning suites report over a level's runs: the median lead and the worst (the
// shortest) one, NaN when the level gave none.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace Testing {

inline float Median(std::vector<float> v) {
    if (v.empty()) return std::numeric_limits<float>::quiet_NaN();
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline float Worst(const std::vector<float>& v) {
    return v.empty() ? std::numeric_limits<float>::quiet_NaN() : *std::min_element(v.begin(), v.end());
}

} // namespace Testing
