// Convex building blocks for the models: boxes, prisms around an axis (wheels, trunks, posts),
// cones, faceted balls (tree crowns, rocks) and lofts through cross-sections (car bodies).
#pragma once

#include "Builder.h"

#include <functional>

namespace ModelGen {

// An axis-aligned box from `min` to `max`; `sideColor` paints the four sides when given.
void Box(Builder& b, V3 min, V3 max, Rgba color);
void Box(Builder& b, V3 min, V3 max, Rgba top, Rgba sides);

// A prism of `sides` faces around the x axis (a wheel) from x0 to x1, radius r, centred on (y, z).
void PrismX(Builder& b, float x0, float x1, float y, float z, float r, int sides, Rgba rim, Rgba caps);
// A prism around the y axis from y0 to y1 (posts, trunks), radius r at (x, z).
void PrismY(Builder& b, float x, float z, float y0, float y1, float r, int sides, Rgba color);
// A cone around the y axis: base radius r at y0, tip at y1.
void ConeY(Builder& b, float x, float z, float y0, float y1, float r, int sides, Rgba color);
// A frustum around the y axis: radius r0 at y0 to r1 at y1.
void FrustumY(Builder& b, float x, float z, float y0, float y1, float r0, float r1, int sides, Rgba side,
              Rgba caps);
// A faceted ball (an icosahedron, optionally subdivided once) scaled by `radius` per axis, each
// vertex pushed out by `jitter(i)` (1 = none); `color(faceCentre)` paints each face.
void Ball(Builder& b, V3 centre, V3 radius, int subdivisions, const std::function<float(int)>& jitter,
          const std::function<Rgba(V3)>& color);

// A closed solid through cross-sections at increasing z; every section has the same number of
// points, going round the body. `color(section, edge)` paints the band between section and
// section + 1 along edge (edge, edge + 1); the end caps take `frontCap` and `backCap`.
struct Section {
    float z;
    std::vector<V3> points; // x, y (z is taken from the section)
};
void Loft(Builder& b, const std::vector<Section>& sections, const std::function<Rgba(int, int)>& color,
          Rgba backCap, Rgba frontCap);

} // namespace ModelGen
