#include "Engine/Render/FramingTransposer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/VirtualCamera.h"

namespace Engine {

Vector3 FramingTransposer::DesiredPosition(const Transform& target) const {
    const Vector3 framed = target.Position() + target.Rotation() * trackedObjectOffset;
    return framed - GetTransform()->Forward() * cameraDistance;
}

void FramingTransposer::MutateCameraState(const Transform& target, float deltaTime) {
    Transform* self = GetTransform();
    const Quaternion rotation = self->Rotation();
    // Ease per camera axis, so sideways and depth can lag by different amounts.
    const Vector3 delta = Quaternion::Inverse(rotation) * (DesiredPosition(target) - self->Position());
    const Vector3 eased{delta.x * DampingFactor(damping.x, deltaTime),
                        delta.y * DampingFactor(damping.y, deltaTime),
                        delta.z * DampingFactor(damping.z, deltaTime)};
    self->SetPosition(self->Position() + rotation * eased);
}

} // namespace Engine
