/*
 * Builds each solid by working out its corners and handing them to the Builder one face at a time.
 * The one-colour box forwards to the two-colour one, and upright prisms and cones are both
 * frustums with particular radii. Each face is passed with a reference point on the solid's inner
 * side, because the corners are not listed in one consistent winding: a box's top and bottom, for
 * example, run the same way round. Nothing is kept between calls, so shapes can be added in any
 * order and may overlap.
 */
#include "Shapes.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace ModelGen {

namespace {

// Averages the corners, so the list must not be empty.
V3 Centroid(const std::vector<V3>& points) {
    V3 c{};
    for (const V3& p : points)
        c = c + p;
    return c * (1.f / static_cast<float>(points.size()));
}
} // namespace

void Box(Builder& b, V3 min, V3 max, Rgba color) {
    Box(b, min, max, color, color);
}

void Box(Builder& b, V3 lo, V3 hi, Rgba top, Rgba sides) {
    const V3 c = (lo + hi) * 0.5f;
    // Corners 0 to 3 go round the low z side and 4 to 7 repeat them at high z, so p[i + 4] lies
    // straight in front of p[i]. The face lists below depend on this numbering.
    const V3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                     {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    b.Face({p[3], p[2], p[6], p[7]}, top, c);                // top
    b.Face({p[0], p[1], p[5], p[4]}, Shade(sides, 0.8f), c); // bottom
    b.Face({p[0], p[1], p[2], p[3]}, sides, c);              // back (-z)
    b.Face({p[4], p[5], p[6], p[7]}, sides, c);              // front (+z)
    b.Face({p[0], p[3], p[7], p[4]}, sides, c);              // left
    b.Face({p[1], p[2], p[6], p[5]}, sides, c);              // right
}

void PrismX(Builder& b, float x0, float x1, float y, float z, float r, int sides, Rgba rim, Rgba caps) {
    const V3 c{(x0 + x1) * 0.5f, y, z};
    std::vector<V3> left, right;
    for (int i = 0; i < sides; ++i) {
        // Angles start at +y, and the half step puts a flat face at the top instead of a corner.
        // With 12 sides the first corner is at 15 degrees and the last at 345. An even count is
        // flat at the bottom too, where the rim reaches only r * cos(15 degrees), about 0.966 r.
        const float a =
            2.f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        left.push_back({x0, y + r * std::cos(a), z + r * std::sin(a)});
        right.push_back({x1, y + r * std::cos(a), z + r * std::sin(a)});
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        b.Face({left[i], left[j], right[j], right[i]}, rim, c);
    }
    b.Face(left, caps, c);
    b.Face(right, caps, c);
}

void FrustumY(Builder& b, float x, float z, float y0, float y1, float r0, float r1, int sides, Rgba side,
              Rgba caps) {
    const V3 c{x, (y0 + y1) * 0.5f, z};
    std::vector<V3> lo, hi;
    for (int i = 0; i < sides; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        lo.push_back({x + r0 * std::cos(a), y0, z + r0 * std::sin(a)});
        hi.push_back({x + r1 * std::cos(a), y1, z + r1 * std::sin(a)});
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        // With almost no top radius the upper corners coincide, so the sides become triangles and
        // the top cap is left out. Only r1 is tested, so a pointed end belongs at y1.
        if (r1 > 1e-4f)
            b.Face({lo[i], lo[j], hi[j], hi[i]}, side, c);
        else
            b.Face({lo[i], lo[j], hi[i]}, side, c);
    }
    b.Face(lo, Shade(caps, 0.7f), c);
    if (r1 > 1e-4f) b.Face(hi, caps, c);
}

void PrismY(Builder& b, float x, float z, float y0, float y1, float r, int sides, Rgba color) {
    FrustumY(b, x, z, y0, y1, r, r, sides, color, color);
}

void ConeY(Builder& b, float x, float z, float y0, float y1, float r, int sides, Rgba color) {
    FrustumY(b, x, z, y0, y1, r, 0.f, sides, color, color);
}

void Ball(Builder& b, V3 centre, V3 radius, int subdivisions, const std::function<float(int)>& jitter,
          const std::function<Rgba(V3)>& color) {
    // The golden ratio places the twelve corners of a regular icosahedron, which are then pulled
    // onto the unit sphere.
    const float t = (1.f + std::sqrt(5.f)) * 0.5f;
    std::vector<V3> verts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                             {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    auto normalise = [](V3 v) { return v * (1.f / std::sqrt(Dot(v, v))); };
    for (auto& v : verts)
        v = normalise(v);
    for (int s = 0; s < subdivisions; ++s) {
        // Remembers the midpoint made for each edge in this pass. The key is sorted, so the two
        // triangles that share an edge get the same vertex whichever way they run along it.
        // Separate copies would get different jitter and open cracks.
        std::map<std::pair<int, int>, int> mid;
        auto middle = [&](int a, int c) {
            auto key = std::minmax(a, c);
            if (auto it = mid.find(key); it != mid.end()) return it->second;
            verts.push_back(normalise((verts[a] + verts[c]) * 0.5f));
            return mid[key] = static_cast<int>(verts.size()) - 1;
        };
        std::vector<std::array<int, 3>> next;
        for (auto [a, c, d] : faces) {
            const int ab = middle(a, c), bc = middle(c, d), ca = middle(d, a);
            // Three corner triangles and the middle one replace each face, so one pass turns 20
            // faces and 12 vertices into 80 and 42.
            next.insert(next.end(), {{a, ab, ca}, {c, bc, ab}, {d, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(next);
    }
    std::vector<V3> placed(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        // Jitter is asked for once per vertex, after all splitting, so faces that meet at a corner
        // move together.
        const float j = jitter(static_cast<int>(i));
        placed[i] =
            centre + V3{verts[i].x * radius.x * j, verts[i].y * radius.y * j, verts[i].z * radius.z * j};
    }
    for (auto [a, c, d] : faces) {
        const V3 fc = (placed[a] + placed[c] + placed[d]) * (1.f / 3.f);
        b.Face({placed[a], placed[c], placed[d]}, color(fc), centre);
    }
}

// Needs at least two sections, since the caps look at the second and the second to last, and every
// section must have as many points as the first.
void Loft(Builder& b, const std::vector<Section>& sections, const std::function<Rgba(int, int)>& color,
          Rgba backCap, Rgba frontCap) {
    auto at = [&](size_t s, size_t k) {
        const V3 p = sections[s].points[k];
        return V3{p.x, p.y, sections[s].z};
    };
    auto centre = [&](size_t s) {
        V3 c = Centroid(sections[s].points);
        return V3{c.x, c.y, sections[s].z};
    };
    const size_t n = sections.front().points.size();
    for (size_t s = 0; s + 1 < sections.size(); ++s) {
        const V3 inside = (centre(s) + centre(s + 1)) * 0.5f;
        for (size_t k = 0; k < n; ++k) {
            const size_t j = (k + 1) % n;
            // Corners 0 and 1 lie on this section and 2 and 3 on the next, so the tests below can
            // tell which end is pinched. They compare squared lengths: 1e-8 means an edge shorter
            // than 0.0001.
            std::vector<V3> quad = {at(s, k), at(s, j), at(s + 1, j), at(s + 1, k)};
            // Sections pinched to a point (a sharp nose) leave triangles.
            if (Dot(quad[2] - quad[3], quad[2] - quad[3]) < 1e-8f)
                quad.pop_back();
            else if (Dot(quad[0] - quad[1], quad[0] - quad[1]) < 1e-8f)
                quad.erase(quad.begin());
            b.Face(quad, color(static_cast<int>(s), static_cast<int>(k)), inside);
        }
    }
    std::vector<V3> back, front;
    for (size_t k = 0; k < n; ++k) {
        back.push_back(at(0, k));
        front.push_back(at(sections.size() - 1, k));
    }
    // A cap's own centre lies in the plane of the cap and cannot tell inside from outside, so the
    // neighbouring section's centre is used.
    b.Face(back, backCap, centre(1));
    b.Face(front, frontCap, centre(sections.size() - 2));
}

} // namespace ModelGen
