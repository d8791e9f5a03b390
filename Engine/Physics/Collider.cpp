/*
 * Lists colliders with the physics world while they are enabled, and gives shapes a fallback batch
 * cast that tests ray by ray.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

Rigidbody* Collider::AttachedRigidbody() const {
    return GetGameObject()->GetComponentInParent<Rigidbody>();
}

void Collider::CastRays(std::span<RayCast> casts) {
    for (RayCast& cast : casts) {
        float distance;
        Vector3 normal;
        // distance and normal are read after a hit, not on a miss.
        if (Raycast(cast.ray, cast.reach, distance, normal)) cast.Offer(distance, normal, this);
    }
}

void Collider::OnEnable() {
    Physics::RegisterCollider(this);
}

void Collider::OnDisable() {
    Physics::UnregisterCollider(this);
}

} // namespace Engine
