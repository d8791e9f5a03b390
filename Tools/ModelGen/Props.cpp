// Scenery scattered beside the road: two kinds of tree, rocks, bushes and traffic cones, in
// bright flat colours with a little variation per face.
#include "Models.h"
#include "Shapes.h"

namespace ModelGen {

namespace {
// Gives a repeatable value from 0 to 1, both included, for a vertex index; the salt makes shapes
// with the same indices differ. The arithmetic is unsigned because it relies on wrapping.
float Hash01(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.f;
}
const Rgba kTrunk = Hex(0x8A5A3C);
} // namespace

void MakePineTree(Builder& b) {
    PrismY(b, 0.f, 0.f, 0.f, 0.9f, 0.18f, 6, kTrunk);
    // Each cone starts below the top of the part under it (0.7 under the trunk's 0.9, 1.5 under
    // 2.2, 2.3 under 2.9), so no gap shows between the tiers.
    ConeY(b, 0.f, 0.f, 0.7f, 2.2f, 1.15f, 7, Hex(0x2E9E5B));
    ConeY(b, 0.f, 0.f, 1.5f, 2.9f, 0.9f, 7, Hex(0x35AE63));
    ConeY(b, 0.f, 0.f, 2.3f, 3.6f, 0.62f, 7, Hex(0x3FBE6D));
}

void MakeRoundTree(Builder& b) {
    PrismY(b, 0.f, 0.f, 0.f, 1.4f, 0.2f, 6, kTrunk);
    Ball(
        b, {0.f, 2.2f, 0.f}, {1.25f, 1.1f, 1.25f}, 1, [](int i) { return 0.9f + 0.18f * Hash01(i, 1); },
        [](V3 c) { return Shade(Hex(0x6CCB4A), 0.85f + 0.12f * (c.y - 1.6f)); });
}

void MakeRock(Builder& b) {
    // Without subdivision the rock keeps 20 coarse facets. Even at the smallest jitter its lowest
    // corners lie near 0.35 - 0.6 * 0.85 * 0.8 = -0.06, so it is sunk into the ground rather than
    // floating.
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
    // Each band begins at the height and radius where the previous one ends, with the same side
    // count, so the edges meet.
    FrustumY(b, 0.f, 0.f, 0.06f, 0.32f, 0.22f, 0.16f, 8, Hex(0xFF7A1A), Hex(0xFF7A1A));
    FrustumY(b, 0.f, 0.f, 0.32f, 0.46f, 0.16f, 0.12f, 8, Hex(0xF4F6FA), Hex(0xF4F6FA));
    FrustumY(b, 0.f, 0.f, 0.46f, 0.72f, 0.12f, 0.035f, 8, Hex(0xFF7A1A), Hex(0xFF7A1A));
}

} // namespace ModelGen
