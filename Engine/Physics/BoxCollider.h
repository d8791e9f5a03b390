// A box collider: `size` and `center` in the object's local space, turned and scaled with it.
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 boxSize, Vector3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

    Vector3 size = Vector3::One();
    Vector3 center{};

    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;
    bool WorldBox(OrientedBox& box) const override;
    void CastRays(std::span<RayCast> casts) override;
};

} // namespace Engine
