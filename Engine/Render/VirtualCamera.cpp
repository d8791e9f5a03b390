/*
 * Moves virtual cameras and picks the live one. Enabled cameras sit in one shared list, which
 * OnEnable and OnDisable maintain and Live searches; a shared counter records the order of
 * enabling. An update frames the follow target first and then turns toward the look-at target.
 */
#include "Engine/Render/VirtualCamera.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FramingTransposer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {
std::vector<VirtualCamera*>& Cameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t g_enableCounter = 0;
} // namespace

float DampingFactor(float damping, float deltaTime) {
    // With no time passed nothing moves, even at zero damping. Otherwise damping 1 and a step of
    // 0.5 give 0.9; two such steps leave 0.1 * 0.1, the same 1 % as one full second.
    if (damping <= 0.f || deltaTime <= 0.f) return deltaTime > 0.f ? 1.f : 0.f;
    constexpr float ln100 = 4.60517f;
    return 1.f - std::exp(-ln100 * deltaTime / damping);
}

FramingTransposer* VirtualCamera::Framing() const {
    return GetComponent<FramingTransposer>();
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Transform* self = GetTransform();
    if (Transform* target = Follow()) {
        if (FramingTransposer* framing = Framing(); framing && framing->Enabled()) {
            // Frame for the lens and screen the scene is drawn with now.
            framing->aspect = Screen::Aspect();
            if (const Camera* main = Camera::Main()) framing->fieldOfView = main->fieldOfView;
            framing->MutateCameraState(*target, deltaTime);
        }
    }
    if (aim == VirtualCameraAim::LookAt) {
        if (Transform* target = LookAt()) {
            const Vector3 to = target->Position() - self->Position();
            // Closer than about 0.0001 units there is no usable direction, so the rotation stays.
            if (to.SqrMagnitude() > 1e-8f) {
                const Quaternion wanted = Quaternion::LookRotation(to, Vector3::Up());
                self->SetRotation(
                    Quaternion::Slerp(self->Rotation(), wanted, DampingFactor(aimDamping, deltaTime)));
            }
        }
    }
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Cameras()) {
        // Equal priorities go to the camera enabled last.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableOrder_ > best->enableOrder_))
            best = c;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    enableOrder_ = ++g_enableCounter;
    auto& list = Cameras();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void VirtualCamera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    std::erase(Cameras(), this);
}

} // namespace Engine
