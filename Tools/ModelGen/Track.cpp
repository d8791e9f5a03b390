// Road source meshes (x from -1 to 1 across, z from 0 to 1 along, top at y = 0.25 so the default
// 0.25 m offset below the spline puts the surface on it; drawn on a unit square first and then
// stretched), the finish arch and gates that span a road about 10 m wide, and a tile of ground.
#include "Models.h"
#include "Shapes.h"

#include <cmath>
#include <functional>

namespace ModelGen {

namespace {
constexpr float Top = 0.25f;
constexpr int Segments = 4; // along z, so the bent road follows the curve
const Rgba Asphalt = Hex(0x4B5060);
const Rgba Line = Hex(0xF2F4F7);
const Rgba KerbRed = Hex(0xE23B3B);
// A dark rim outside the kerbs: their white reads against snow and pale sand as well as grass.
const Rgba KerbRim = Hex(0x30343F);

// The flat top from x0 to x1 over segment `seg`, clockwise seen from above.
void TopStrip(Builder& b, float x0, float x1, int seg, Rgba c) {
    const float z0 = -0.5f + static_cast<float>(seg) / Segments,
                z1 = -0.5f + static_cast<float>(seg + 1) / Segments;
    b.Face({{x0, Top, z0}, {x0, Top, z1}, {x1, Top, z1}, {x1, Top, z0}}, c,
           {(x0 + x1) * 0.5f, 0.f, (z0 + z1) * 0.5f});
}

// From the unit square the pieces are drawn on to the source mesh's span.
void ToSourceSpan(Builder& b) {
    b.Translate({0.f, 0.f, 0.5f});
    b.Scale({2.f, 1.f, 1.f});
}

// Red and white kerbs down both sides, and the sides of the slab.
void Kerbs(Builder& b) {
    for (int seg = 0; seg < Segments; ++seg) {
        const Rgba kerb = seg % 2 == 0 ? KerbRed : Line;
        TopStrip(b, -0.5f, -0.484f, seg, KerbRim);
        TopStrip(b, -0.484f, -0.455f, seg, kerb);
        TopStrip(b, 0.455f, 0.484f, seg, kerb);
        TopStrip(b, 0.484f, 0.5f, seg, KerbRim);
        const float z0 = -0.5f + static_cast<float>(seg) / Segments, z1 = z0 + 1.f / Segments;
        for (float x : {-0.5f, 0.5f})
            b.Face({{x, 0.f, z0}, {x, Top, z0}, {x, Top, z1}, {x, 0.f, z1}}, Shade(KerbRim, 0.85f),
                   {0.f, Top * 0.5f, z0});
    }
}

// The surface between the kerbs, painted by `paint(x0, x1, seg)` in strips across.
void Surface(Builder& b, const std::vector<float>& cuts,
             const std::function<Rgba(int strip, int seg)>& paint) {
    for (int seg = 0; seg < Segments; ++seg)
        for (size_t i = 0; i + 1 < cuts.size(); ++i)
            TopStrip(b, cuts[i], cuts[i + 1], seg, paint(static_cast<int>(i), seg));
}
} // namespace

void MakeRoad(Builder& b) {
    // Asphalt, edge lines, asphalt, a dashed centre line, and back out.
    const std::vector<float> cuts = {-0.455f, -0.43f, -0.405f, -0.012f, 0.012f, 0.405f, 0.43f, 0.455f};
    Surface(b, cuts, [](int strip, int seg) {
        if (strip == 1 || strip == 5) return Line;
        if (strip == 3) return seg == 1 || seg == 2 ? Line : Asphalt;
        return Asphalt;
    });
    Kerbs(b);
    ToSourceSpan(b);
}

void MakeRoadStart(Builder& b) {
    const std::vector<float> cuts = {-0.455f, -0.43f, -0.405f, 0.405f, 0.43f, 0.455f};
    Surface(b, cuts, [](int strip, int seg) {
        if (strip == 1 || strip == 3) return Line;
        return seg == 2 && strip == 2 ? Hex(0x3A3E4C) : Asphalt;
    });
    // The start line across the road.
    b.Face({{-0.43f, Top + 0.002f, -0.04f},
            {-0.43f, Top + 0.002f, 0.04f},
            {0.43f, Top + 0.002f, 0.04f},
            {0.43f, Top + 0.002f, -0.04f}},
           Line, {0.f, 0.f, 0.f});
    Kerbs(b);
    ToSourceSpan(b);
}

void MakeRoadFinish(Builder& b) {
    // A chequered band: 10 squares across, two rows in each segment.
    std::vector<float> cuts;
    for (int i = 0; i <= 10; ++i)
        cuts.push_back(-0.455f + 0.91f * static_cast<float>(i) / 10.f);
    for (int seg = 0; seg < Segments; ++seg)
        for (int half = 0; half < 2; ++half)
            for (size_t i = 0; i + 1 < cuts.size(); ++i) {
                const float z0 = -0.5f + (static_cast<float>(seg) + 0.5f * half) / Segments;
                const float z1 = z0 + 0.5f / Segments;
                const bool dark = (static_cast<int>(i) + seg * 2 + half) % 2 == 0;
                b.Face(
                    {{cuts[i], Top, z0}, {cuts[i], Top, z1}, {cuts[i + 1], Top, z1}, {cuts[i + 1], Top, z0}},
                    dark ? Hex(0x1E2028) : Line, {0.f, 0.f, 0.f});
            }
    Kerbs(b);
    ToSourceSpan(b);
}

void MakeFinishArch(Builder& b) {
    const float half = 5.6f, height = 5.2f;
    for (float side : {-1.f, 1.f}) {
        const float x = side * half;
        // Striped pillars on a dark foot.
        Box(b, {x - 0.45f, 0.f, -0.45f}, {x + 0.45f, 0.4f, 0.45f}, Hex(0x2A2D36));
        for (int i = 0; i < 5; ++i) {
            const float y0 = 0.4f + i * 0.8f;
            Box(b, {x - 0.3f, y0, -0.3f}, {x + 0.3f, y0 + 0.8f, 0.3f}, i % 2 == 0 ? KerbRed : Line);
        }
    }
    // The chequered banner across the top, with a yellow trim.
    const int across = 14;
    const float y0 = 4.0f, y1 = height;
    for (int i = 0; i < across; ++i)
        for (int row = 0; row < 2; ++row) {
            const float x0 = -half - 0.3f + (2.f * half + 0.6f) * i / across;
            const float x1 = -half - 0.3f + (2.f * half + 0.6f) * (i + 1) / across;
            const float ya = y0 + (y1 - y0) * row / 2.f, yb = y0 + (y1 - y0) * (row + 1) / 2.f;
            Box(b, {x0, ya, -0.2f}, {x1, yb, 0.2f}, (i + row) % 2 == 0 ? Hex(0x1E2028) : Line);
        }
    Box(b, {-half - 0.4f, y1, -0.28f}, {half + 0.4f, y1 + 0.25f, 0.28f}, Hex(0xFFC22E));
    Box(b, {-half - 0.4f, y0 - 0.2f, -0.28f}, {half + 0.4f, y0, 0.28f}, Hex(0xFFC22E));
}

void MakeGate(Builder& b) {
    const float half = 5.4f;
    for (float side : {-1.f, 1.f}) {
        FrustumY(b, side * half, 0.f, 0.f, 3.6f, 0.42f, 0.3f, 8, Hex(0x2BB3A3), Hex(0xF2F4F7));
        ConeY(b, side * half, 0.f, 3.6f, 4.3f, 0.34f, 8, Hex(0xFFC22E));
    }
    // A banner with chevrons pointing along the road (+z is the way the car goes).
    Box(b, {-half, 2.7f, -0.12f}, {half, 3.4f, 0.12f}, Hex(0x2BB3A3));
    for (int i = -3; i <= 3; ++i) {
        const float x = i * 1.3f;
        b.Face({{x - 0.35f, 2.8f, -0.13f}, {x, 3.3f, -0.13f}, {x + 0.35f, 2.8f, -0.13f}}, Hex(0xF2F4F7),
               {x, 3.f, 0.f});
        b.Face({{x - 0.35f, 2.8f, 0.13f}, {x, 3.3f, 0.13f}, {x + 0.35f, 2.8f, 0.13f}}, Hex(0xF2F4F7),
               {x, 3.f, 0.f});
    }
}

void MakeGroundTile(Builder& b) {
    // 40 x 40 m of grass in 5 m cells, each cell split into two slightly different triangles.
    constexpr int cells = 8;
    constexpr float side = 40.f;
    auto hash = [](int i, int j, int k) {
        unsigned h = static_cast<unsigned>(i * 73856093) ^ static_cast<unsigned>(j * 19349663) ^
                     static_cast<unsigned>(k * 83492791);
        h = (h ^ (h >> 13)) * 0x5bd1e995u;
        return static_cast<float>((h ^ (h >> 15)) & 0xFFFF) / 65535.f;
    };
    const Rgba base = Hex(0x74BE52);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const float x0 = -side / 2 + side * i / cells, x1 = x0 + side / cells;
            const float z0 = -side / 2 + side * j / cells, z1 = z0 + side / cells;
            const Rgba a = Shade(base, 0.93f + 0.1f * hash(i, j, 0));
            const Rgba c = Shade(base, 0.93f + 0.1f * hash(i, j, 1));
            b.Face({{x0, 0.f, z0}, {x0, 0.f, z1}, {x1, 0.f, z1}}, a, {x0, -1.f, z0});
            b.Face({{x0, 0.f, z0}, {x1, 0.f, z1}, {x1, 0.f, z0}}, c, {x0, -1.f, z0});
        }
}

} // namespace ModelGen
