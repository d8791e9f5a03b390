// The six planes of a camera's view volume, taken from its view-projection matrix, to skip
// geometry that lies wholly outside the view.
#pragma once

#include "Engine/Core/Mesh.h"
#include "Engine/Math/Matrix4x4.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);
    // False only when the box is certainly outside.
    bool Intersects(const Bounds& box) const;

private:
    Vector4 planes_[6];
};

// The world-space box around `local` placed by `model`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& model);

} // namespace Engine
