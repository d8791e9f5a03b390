// The seedable random source behind every random draw of the game, so a headless run with a
// given seed plays out the same on every machine. PCG32 underneath.
#pragma once

#include <cstdint>

namespace Engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // [0, 1)
    float Value();
    // [min, max] for floats, [min, max) for ints (max <= min gives min).
    float Range(float min, float max);
    int Range(int min, int max);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// The game-wide source.
class Random {
public:
    static void InitState(uint64_t seed) { Source().Seed(seed); }
    static float Value() { return Source().Value(); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static RandomSource& Source();
};

} // namespace Engine
