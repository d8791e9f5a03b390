#include "Engine/Physics/Collider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

Rigidbody* Collider::AttachedRigidbody() const {
    return GetGameObject()->GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Physics::RegisterCollider(this);
}

void Collider::OnDisable() {
    Physics::UnregisterCollider(this);
}

} // namespace Engine
