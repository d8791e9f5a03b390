// How a tile type's source mesh is scaled and offset when it is bent along the tile's spline.
#pragma once

namespace Tarvio::Levels {

struct SplineMeshGenerationInformationCell {
    float xScale = 1.f;
    float yScale = 1.f;
    float zScale = 1.f;
    float yOffset = -0.25f;

    float MeshXScale() const { return xScale; }
    float MeshYScale() const { return yScale; }
    float MeshZScale() const { return zScale; }
    float MeshYOffset() const { return yOffset; }
};

} // namespace Tarvio::Levels
