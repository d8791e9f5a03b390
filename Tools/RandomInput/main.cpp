// random-input: writes a seeded random input script for headless soak runs of the game: holds of
// the screen, releases, taps, Space and Escape at random frames. The same seed always gives the
// same script, so a crash found by a soak can be replayed with --input-script.
//   random-input SEED FRAMES > script.txt
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

bool ParseWhole(const char* text, uint64_t max, uint64_t& out) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (!end || end == text || *end != '\0' || errno == ERANGE || text[0] == '-' || v > max) return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    uint64_t seed = 0, frames = 0;
    if (argc != 3 || !ParseWhole(argv[1], UINT64_MAX, seed) || !ParseWhole(argv[2], 100'000'000, frames)) {
        std::fprintf(stderr, "usage: random-input SEED FRAMES  (FRAMES up to 100000000)\n");
        return 2;
    }
    std::mt19937_64 rng(seed);
    // Mostly holds and releases of a few frames to a few seconds, as a player drives; now and
    // then a tap, a Space (start) or an Escape (back, quit).
    std::discrete_distribution<int> pick({46, 30, 14, 6, 4});
    std::uniform_int_distribution<int> gap(1, 180);
    std::printf("# random-input seed %llu, %llu frames\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(frames));
    bool held = false;
    for (uint64_t frame = 1; frame < frames; frame += static_cast<uint64_t>(gap(rng))) {
        const auto f = static_cast<unsigned long long>(frame);
        switch (pick(rng)) {
        case 0:
            if (!held) std::printf("%llu down\n", f);
            held = true;
            break;
        case 1:
            if (held) std::printf("%llu up\n", f);
            held = false;
            break;
        case 2: // a tap: down and up on the next frame
            if (held) break;
            std::printf("%llu down\n%llu up\n", f, f + 1);
            ++frame;
            break;
        case 3:
            std::printf("%llu key space\n", f);
            break;
        default:
            std::printf("%llu key escape\n", f);
            break;
        }
    }
    return 0;
}
