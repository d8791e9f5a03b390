/*
 * The seed fills a table of 55 numbers, which four passes of subtraction then mix. Each draw
 * subtracts one slot from another, writes the result back and returns it, so a sample depends on
 * the seed and on how many were drawn before.
 */
#include "Runtime/GameFlow/Levels/SubtractiveRandom.h"

#include <cstdlib>

namespace Tarvio::GameFlow {

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // 64-bit so that the absolute value of the smallest int is representable.
    int64_t mj = std::llabs(static_cast<int64_t>(SeedConstant) - std::llabs(static_cast<int64_t>(seed)));
    mj %= Modulus;
    seedArray_[55] = static_cast<int32_t>(mj);
    int64_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // exactly once.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = static_cast<int32_t>(mk);
        mk = mj - mk;
        if (mk < 0) mk += Modulus;
        mj = seedArray_[ii];
    }
    for (int k = 1; k <= 4; ++k) {
        for (int i = 1; i <= 55; ++i) {
            int64_t value = static_cast<int64_t>(seedArray_[i]) - seedArray_[1 + (i + 30) % 55];
            if (value < 0) value += Modulus;
            seedArray_[i] = static_cast<int32_t>(value);
        }
    }
    inext_ = 0;
    inextp_ = 31;
}

int32_t SubtractiveRandom::NextSample() {
    // Slot 0 is never filled, so both indices wrap from 55 to 1; the first draw uses slots 1 and
    // 32.
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int64_t value = static_cast<int64_t>(seedArray_[inext_]) - seedArray_[inextp_];
    if (value < 0) value += Modulus;
    seedArray_[inext_] = static_cast<int32_t>(value);
    return static_cast<int32_t>(value);
}

int SubtractiveRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    // The quotient stays below 1, so maxExclusive is never returned: a sample of 536870912 with a
    // maximum of 10 gives about 2.5, hence 2.
    const double sample = static_cast<double>(NextSample()) / Modulus;
    return static_cast<int>(sample * maxExclusive);
}

} // namespace Tarvio::GameFlow
