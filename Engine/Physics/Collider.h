// The base of every collider: a shape on a scene object that ray casts can hit and, as a
// trigger volume, that reports bodies entering it. The collider belongs to the nearest
// Rigidbody on its object or an ancestor, if any.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Geometry.h"
#include "Engine/Physics/Physics.h"

#include <span>

namespace Engine {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;

    Rigidbody* AttachedRigidbody() const;

    // Nearest hit along the ray within maxDistance.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const = 0;
    // Offers each cast its hit on this collider within the cast's reach, as Raycast finds it.
    // Shapes override it to place themselves once for the whole batch.
    virtual void CastRays(std::span<RayCast> casts);
    // The world-space box used for trigger overlaps; false for shapes that take no part in them.
    virtual bool WorldBox(OrientedBox& box) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// Implemented by components that want to hear of colliders entering a trigger: the trigger's own
// components hear of the entering collider, and the entering collider's components of the trigger.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
};

} // namespace Engine
