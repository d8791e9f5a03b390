/*
 * Advances a 64-bit state by one multiply-and-add per draw and scrambles the previous state into
 * 32 output bits.
 */
#include "Engine/Core/Random.h"

namespace Engine {

void RandomSource::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for a full period; seed 5 gives 11.
    inc_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t RandomSource::NextUInt() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<uint32_t>(max - min);
    return min + static_cast<int>(NextUInt() % span);
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

} // namespace Engine
