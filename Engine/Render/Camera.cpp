/*
 * Converts between world space and target pixels for a camera, and keeps enabled cameras in a
 * shared list from which the main one is picked. Both directions of conversion use the same
 * vertical field of view and a width-to-height aspect, so they must be given the same target size
 * to agree.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

namespace Engine {

Camera* Camera::Main() {
    for (Camera* c : RenderList<Camera>::All())
        if (c->GetGameObject()->CompareTag(MainCameraTag)) return c;
    return nullptr;
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    // The right-hand factor applies first: the world is shifted to put the camera at the origin,
    // then turned by the inverse rotation. Swapping them would turn the world about the wrong
    // point.
    return Matrix4x4::Rotate(Quaternion::Inverse(t->Rotation())) * Matrix4x4::Translate(-t->Position());
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int width, int height) const {
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
    const Vector3 view = ViewMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix(aspect) * Vector4{view.x, view.y, view.z, 1.f};
    // Keeps the division finite for a point level with the camera. A negative w passes through, so
    // callers need the returned z to tell points behind.
    const float w = Mathf::Abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // Maps -1..1 to pixels: a clip.x / w of 0.5 on an 800 wide target gives 0.75 * 800 = 600.
    return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(width),
            (clip.y / w * 0.5f + 0.5f) * static_cast<float>(height), view.z};
}

Vector3 Camera::ScreenPointToDirection(float x, float y, int width, int height) const {
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
    const float tanHalf = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float nx = (x / static_cast<float>(width)) * 2.f - 1.f;
    const float ny = (y / static_cast<float>(height)) * 2.f - 1.f;
    // A point on the plane one unit ahead. At 60 degrees on 800x600, pixel (800, 300) gives nx 1,
    // ny 0 and local (0.77, 0, 1).
    const Vector3 local{nx * tanHalf * aspect, ny * tanHalf, 1.f};
    return (GetTransform()->Rotation() * local).Normalized();
}

void Camera::OnEnable() {
    RenderList<Camera>::Add(this);
}
void Camera::OnDisable() {
    RenderList<Camera>::Remove(this);
}
Camera::~Camera() {
    // Covers a camera destroyed while still listed, which would leave a dangling pointer for Main
    // to follow.
    RenderList<Camera>::Remove(this);
}

} // namespace Engine
