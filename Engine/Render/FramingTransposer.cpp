/*
 * Each step finds the place from which the offset target point lies straight ahead, covers part of
 * the gap along each camera axis, then shifts the result across the view if the target would leave
 * the soft zone. Rotation is read from the transform and not written here, so all three stages
 * share the same axes.
 */
#include "Engine/Render/FramingTransposer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float HalfHeightSlope(float fieldOfView) {
    return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

} // namespace

float FramingTransposer::EffectiveDistance() const {
    const float distance = cameraDistance * distanceScale;
    const float halfWidthSlope = HalfHeightSlope(fieldOfView) * aspect;
    if (minimumHalfWidth <= 0.f || halfWidthSlope <= 0.f) return distance;
    // Half the visible width is distance times slope, so this quotient is the nearest distance
    // that shows the minimum. With a 60 degree view and aspect 0.5 the slope is about 0.289, and a
    // minimum of 5 raises a distance of 10 to about 17.3.
    return std::max(distance, minimumHalfWidth / halfWidthSlope);
}

Vector3 FramingTransposer::DesiredPosition(const Transform& target) const {
    const Vector3 framed = target.Position() + target.Rotation() * trackedObjectOffset;
    return framed - GetTransform()->Forward() * EffectiveDistance();
}

Vector3 FramingTransposer::ViewportPoint(Vector3 cameraPosition, Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(GetTransform()->Rotation()) * (world - cameraPosition);
    // Level with or behind the camera there is no usable projection; the centre is a placeholder,
    // so callers must check z.
    if (local.z <= 1e-4f) return {0.5f, 0.5f, local.z};
    const float halfHeight = HalfHeightSlope(fieldOfView) * local.z;
    const float halfWidth = halfHeight * aspect;
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 FramingTransposer::KeepInSoftZone(Vector3 cameraPosition, Vector3 world) const {
    const Vector3 view = ViewportPoint(cameraPosition, world);
    if (!softZone || view.z <= 1e-4f) return cameraPosition;
    const float x = Mathf::Clamp(view.x, softZone->left, softZone->right);
    const float y = Mathf::Clamp(view.y, softZone->bottom, softZone->top);
    if (x == view.x && y == view.y) return cameraPosition;
    // Moving across the view keeps the depth, so screen fractions turn into distances linearly.
    const float halfHeight = HalfHeightSlope(fieldOfView) * view.z;
    const float halfWidth = halfHeight * aspect;
    // The camera moves the same way the target strayed: at x 0.9 with the right edge at 0.8 and
    // half width 5, it shifts 1 unit right.
    const Vector3 across{(view.x - x) * 2.f * halfWidth, (view.y - y) * 2.f * halfHeight, 0.f};
    return cameraPosition + GetTransform()->Rotation() * across;
}

void FramingTransposer::MutateCameraState(const Transform& target, float deltaTime) {
    Transform* self = GetTransform();
    const Quaternion rotation = self->Rotation();
    // Ease per camera axis, so sideways and depth can lag by different amounts.
    const Vector3 delta = Quaternion::Inverse(rotation) * (DesiredPosition(target) - self->Position());
    const Vector3 eased{delta.x * DampingFactor(damping.x, deltaTime),
                        delta.y * DampingFactor(damping.y, deltaTime),
                        delta.z * DampingFactor(damping.z, deltaTime)};
    // The zone check follows the easing and uses the target itself, not the offset point.
    self->SetPosition(KeepInSoftZone(self->Position() + rotation * eased, target.Position()));
}

} // namespace Engine
