/*
 * Reads six planes from a view-projection matrix and tests axis-aligned boxes against them. Boxes
 * must be in the space the matrix maps from; TransformBounds brings object-space ones there.
 */
#include "Engine/Render/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4x4& m) {
    // Clip-space planes: w + x >= 0, w - x >= 0, and likewise for y and z.
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 2; ++s) {
            const float sign = s == 0 ? 1.f : -1.f;
            // The planes are left unnormalised, since Intersects uses only the sign of the result,
            // not a distance.
            planes_[i * 2 + s] = {m(3, 0) + sign * m(i, 0), m(3, 1) + sign * m(i, 1),
                                  m(3, 2) + sign * m(i, 2), m(3, 3) + sign * m(i, 3)};
        }
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes_) {
        // The box corner furthest along the plane's normal.
        const Vector3 far{p.x >= 0.f ? box.max.x : box.min.x, p.y >= 0.f ? box.max.y : box.min.y,
                          p.z >= 0.f ? box.max.z : box.min.z};
        // If even this corner is behind one plane, the whole box is. A box outside near a corner
        // of the view may still pass.
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.f) return false;
    }
    return true;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& model) {
    const Vector3 centre = model.MultiplyPoint3x4(local.Center());
    const Vector3 half = local.Size() * 0.5f;
    Vector3 extent{};
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep rotated axes from cancelling: half sizes (1, 2, 3) turned 90
        // degrees about y give (3, 2, 1).
        const float e = Mathf::Abs(model(row, 0)) * half.x + Mathf::Abs(model(row, 1)) * half.y +
                        Mathf::Abs(model(row, 2)) * half.z;
        (row == 0 ? extent.x : row == 1 ? extent.y : extent.z) = e;
    }
    return {centre - extent, centre + extent};
}

} // namespace Engine
