// Knuth's subtractive generator as published in Numerical Recipes (ran3) over the modulus
// 2147483647: the level pick past the authored list must give the same level for the same number
// on every run and every device, so it cannot use the game's general random source.
#pragma once

#include <array>
#include <cstdint>

namespace Tarvio::GameFlow {

class SubtractiveRandom {
public:
    static constexpr int32_t Modulus = 2147483647;
    static constexpr int32_t SeedConstant = 161803398;

    explicit SubtractiveRandom(int32_t seed);

    // The next sample in [0, Modulus).
    int32_t NextSample();
    // An integer in [0, maxExclusive): the next sample / Modulus × maxExclusive, truncated.
    int Next(int maxExclusive);

private:
    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 31;
};

} // namespace Tarvio::GameFlow
