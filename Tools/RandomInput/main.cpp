// random-input: writes a seeded random input script for headless soak runs of the game: holds of
// the screen, releases, taps, Space and Escape at random frames. Every press lands somewhere on
// the 1280 x 720 headless screen, most of them near its corners, where the screens keep their
// buttons (garage, settings, back, the shop's arrows and buy, an advertisement's close), so the
// soak reaches every screen, not only the race. The same seed always gives the same script, so a
// crash found by a soak can be replayed with --input-script.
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

constexpr int Width = 1280, Height = 720;

// A point in pixels from the bottom left: a quarter anywhere, the rest in one of the four corner
// areas (a quarter of the screen across and up).
struct Point {
    int x, y;
};
Point PressPoint(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> anyX(0, Width - 1), anyY(0, Height - 1);
    std::uniform_int_distribution<int> nearX(0, Width / 4), nearY(0, Height / 4);
    std::uniform_int_distribution<int> fourWays(0, 3);
    if (fourWays(rng) == 0) return {anyX(rng), anyY(rng)};
    const int corner = fourWays(rng);
    const int x = nearX(rng), y = nearY(rng);
    return {corner & 1 ? Width - 1 - x : x, corner & 2 ? Height - 1 - y : y};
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
    std::discrete_distribution<int> pick({40, 26, 24, 6, 4});
    std::uniform_int_distribution<int> gap(1, 180);
    std::printf("# random-input seed %llu, %llu frames\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(frames));
    bool held = false;
    for (uint64_t frame = 1; frame < frames; frame += static_cast<uint64_t>(gap(rng))) {
        const auto f = static_cast<unsigned long long>(frame);
        const Point at = PressPoint(rng);
        switch (pick(rng)) {
        case 0:
            if (!held) std::printf("%llu down %d %d\n", f, at.x, at.y);
            held = true;
            break;
        case 1:
            if (held) std::printf("%llu up\n", f);
            held = false;
            break;
        case 2: // a tap: down and up on the next frame
            if (held) break;
            std::printf("%llu down %d %d\n%llu up %d %d\n", f, at.x, at.y, f + 1, at.x, at.y);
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
