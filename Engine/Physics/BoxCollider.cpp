/*
 * Places the box in world space from the object's transform and hands it to the ray test, placing
 * it once for a single ray or once for a whole batch.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Core/Transform.h"

#include <cmath>

namespace Engine {

bool BoxCollider::WorldBox(OrientedBox& box) const {
    const Transform* t = GetTransform();
    const Quaternion q = t->Rotation();
    const Vector3 scale = t->LossyScale();
    box.center = t->TransformPoint(center);
    box.axes[0] = q * Vector3::Right();
    box.axes[1] = q * Vector3::Up();
    box.axes[2] = q * Vector3::Forward();
    // Mirrored objects have negative scale; RayBox needs half extents of zero or more, so size 2
    // at scale -3 gives 3.
    box.halfExtents = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
    return true;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    OrientedBox box;
    WorldBox(box);
    return Geometry::RayBox(ray, box, maxDistance, distance, normal);
}

void BoxCollider::CastRays(std::span<RayCast> casts) {
    OrientedBox box;
    WorldBox(box);
    for (RayCast& cast : casts) {
        float distance;
        Vector3 normal;
        if (Geometry::RayBox(cast.ray, box, cast.reach, distance, normal)) cast.Offer(distance, normal, this);
    }
}

} // namespace Engine
