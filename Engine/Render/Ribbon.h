// Builds a flat strip through a run of points: two vertices per point, spread across the strip
// perpendicular to both the path and a face normal (up, for lines lying on the road). Shared by
// the line and trail renderers; u runs along the strip, v across it (0 left, 1 right).
#pragma once

#include "Engine/Core/Mesh.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

#include <vector>

namespace Engine {

struct RibbonPoint {
    Vector3 position;
    float width = 1.f;
    Color color = Color::White();
    float u = 0.f;
};

enum class LineTextureMode {
    Stretch, // the texture spans the whole strip once
    Tile,    // the texture repeats every world unit along the strip
};

// Fills `u` of each point by distance along the run.
void AssignRibbonU(std::vector<RibbonPoint>& points, LineTextureMode mode);

// Replaces `out`'s contents. Fewer than two distinct points give an empty mesh.
void BuildRibbon(const std::vector<RibbonPoint>& points, Vector3 normal, Mesh& out);

} // namespace Engine
