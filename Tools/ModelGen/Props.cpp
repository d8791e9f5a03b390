// Scenery scattered beside the road: two kinds of tree, palms, rocks, bushes, traffic cones, city
// blocks with lit windows and street lamps, in bright flat colours with a little variation per face.
#include "Models.h"
#include "Shapes.h"

#include <cmath>
#include <numbers>

namespace ModelGen {

namespace {
// Mixes the index and salt with multiplies and shifts, then keeps the low 16 bits and divides by
// 65535, so the result runs from 0 to 1 inclusive. There is no stored state: the same pair gives
// the same value on every run, and a different salt gives a model its own pattern. The arithmetic
// is unsigned because it is meant to wrap.
float Hash01(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.f;
}
const Rgba Trunk = Hex(0x8A5A3C);
} // namespace

// The parts overlap so that no gap shows: the trunk ends at 0.9 inside a cone that starts at 0.7,
// and each higher cone starts below the tip of the one under it (1.5 against 2.2, 2.3 against
// 2.9).
void MakePineTree(Builder& b) {
    PrismY(b, 0.f, 0.f, 0.f, 0.9f, 0.18f, 6, Trunk);
    ConeY(b, 0.f, 0.f, 0.7f, 2.2f, 1.15f, 7, Hex(0x2E9E5B));
    ConeY(b, 0.f, 0.f, 1.5f, 2.9f, 0.9f, 7, Hex(0x35AE63));
    ConeY(b, 0.f, 0.f, 2.3f, 3.6f, 0.62f, 7, Hex(0x3FBE6D));
}

void MakeRoundTree(Builder& b) {
    PrismY(b, 0.f, 0.f, 0.f, 1.4f, 0.2f, 6, Trunk);
    Ball(
        b, {0.f, 2.2f, 0.f}, {1.25f, 1.1f, 1.25f}, 1, [](int i) { return 0.9f + 0.18f * Hash01(i, 1); },
        [](V3 c) { return Shade(Hex(0x6CCB4A), 0.85f + 0.12f * (c.y - 1.6f)); });
}

void MakeRock(Builder& b) {
    // The centre is only 0.35 up while the lowest corners reach at least 0.4 below it, so the rock
    // is sunk slightly into the ground instead of resting on a point.
    Ball(
        b, {0.f, 0.35f, 0.f}, {0.9f, 0.6f, 0.75f}, 0, [](int i) { return 0.8f + 0.35f * Hash01(i, 7); },
        [](V3 c) { return Shade(Hex(0xA7AEB8), 0.88f + 0.15f * c.y); });
}

void MakeBush(Builder& b) {
    Ball(
        b, {0.f, 0.4f, 0.f}, {0.75f, 0.55f, 0.75f}, 1, [](int i) { return 0.85f + 0.25f * Hash01(i, 3); },
        [](V3 c) { return Shade(Hex(0x4DBA5A), 0.85f + 0.2f * c.y); });
}

void MakeTrafficCone(Builder& b) {
    Box(b, {-0.28f, 0.f, -0.28f}, {0.28f, 0.06f, 0.28f}, Hex(0xFF7A1A));
    // Each band starts at the height and radius where the last one ended (0.32 and 0.16, then 0.46
    // and 0.12), so change these numbers in pairs to keep the slope unbroken.
    FrustumY(b, 0.f, 0.f, 0.06f, 0.32f, 0.22f, 0.16f, 8, Hex(0xFF7A1A), Hex(0xFF7A1A));
    FrustumY(b, 0.f, 0.f, 0.32f, 0.46f, 0.16f, 0.12f, 8, Hex(0xF4F6FA), Hex(0xF4F6FA));
    FrustumY(b, 0.f, 0.f, 0.46f, 0.72f, 0.12f, 0.035f, 8, Hex(0xFF7A1A), Hex(0xFF7A1A));
}

void MakePalmTree(Builder& b) {
    // A trunk leaning a little in rings, and a crown of drooping fronds, each a thin wedge.
    V3 at{0.f, 0.f, 0.f};
    for (int i = 0; i < 6; ++i) {
        const float r = 0.2f - 0.015f * static_cast<float>(i);
        // A ring is 0.62 tall but the next starts only 0.6 higher, and the 0.02 overlap hides the
        // joint.
        PrismY(b, at.x, at.z, at.y, at.y + 0.62f, r, 6, Shade(Hex(0xB08A5A), i % 2 ? 0.9f : 1.f));
        at = at + V3{0.09f, 0.6f, 0.f};
    }
    const Rgba leaf = Hex(0x3FAE4A), leafUnder = Hex(0x2E8A3A);
    for (int i = 0; i < 7; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / 7.f + 0.3f;
        const V3 dir{std::cos(a), 0.f, std::sin(a)};
        // This is `dir` turned a quarter turn in the ground plane, giving the frond a half width
        // of 0.32.
        const V3 side{-dir.z * 0.32f, 0.f, dir.x * 0.32f};
        const V3 root = at + V3{0.f, 0.1f, 0.f};
        const V3 mid = root + dir * 1.2f + V3{0.f, 0.25f, 0.f};
        const V3 tip = root + dir * 2.3f + V3{0.f, -0.7f + 0.2f * Hash01(i, 5), 0.f};
        b.Face({root, mid + side, tip, mid - side}, leaf, mid + V3{0.f, -1.f, 0.f});
        b.Face({root, mid + side, tip, mid - side}, leafUnder, mid + V3{0.f, 1.f, 0.f});
    }
    Ball(
        b, at, {0.28f, 0.24f, 0.28f}, 0, [](int) { return 1.f; }, [](V3) { return Hex(0x7A5A34); });
}

void MakeCityBlock(Builder& b) {
    // A tower of grey concrete (rocks' tint paints it) with rows of warm lit windows on every side
    // and a dark roof with a plant room.
    const float w = 1.7f, h = 7.2f;
    Box(b, {-w, 0.f, -w}, {w, h, w}, Hex(0x59606B), Hex(0x9AA3AE));
    Box(b, {-0.7f, h, -0.6f}, {0.5f, h + 0.8f, 0.7f}, Hex(0x59606B), Hex(0x7E8691));
    for (int row = 0; row < 5; ++row) {
        const float y = 0.9f + 1.25f * static_cast<float>(row);
        for (int col = 0; col < 3; ++col) {
            const float u = -1.15f + 1.15f * static_cast<float>(col);
            // The index row * 3 + col is different for each of the 15 windows on a side, and the 3
            // must match the column count. The colour is picked once per row and column, so all
            // four sides show the same pattern.
            const Rgba glow = Hash01(row * 3 + col, 11) < 0.28f ? Hex(0x3A4A66) : Hex(0xFFD36B);
            Box(b, {u - 0.32f, y, w}, {u + 0.32f, y + 0.7f, w + 0.04f}, glow);
            Box(b, {u - 0.32f, y, -w - 0.04f}, {u + 0.32f, y + 0.7f, -w}, glow);
            Box(b, {w, y, u - 0.32f}, {w + 0.04f, y + 0.7f, u + 0.32f}, glow);
            Box(b, {-w - 0.04f, y, u - 0.32f}, {-w, y + 0.7f, u + 0.32f}, glow);
        }
    }
}

void MakeStreetLamp(Builder& b) {
    const Rgba post = Hex(0x3A3F48);
    Box(b, {-0.22f, 0.f, -0.22f}, {0.22f, 0.3f, 0.22f}, post);
    PrismY(b, 0.f, 0.f, 0.3f, 4.6f, 0.09f, 6, post);
    Box(b, {-0.06f, 4.5f, -0.06f}, {1.1f, 4.62f, 0.06f}, post);
    Box(b, {0.7f, 4.36f, -0.2f}, {1.2f, 4.5f, 0.2f}, Hex(0xFFF1B0), post);
}

} // namespace ModelGen
