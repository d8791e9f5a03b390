/*
 * Drives the real camera from the live virtual camera, either in the physics step or once per
 * frame. In the physics step, each step shifts the current pose into the previous one, and the
 * late update places the camera between the two. Otherwise the late update runs the virtual camera
 * and copies its pose directly. One flag tells whether the stored pair of poses is usable, and
 * enabled brains sit in a shared list that the frame hooks walk.
 */
#include "Engine/Render/CameraBrain.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<CameraBrain*>& Brains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}
} // namespace

void CameraBrain::SetUpdateMethod(CameraUpdateMethod method) {
    // Poses stored under the old timing would make the first blend start from a stale place.
    if (method != updateMethod_) haveFixedPose_ = false;
    updateMethod_ = method;
}

bool CameraBrain::UsesFixedStep() const {
    if (updateMethod_ == CameraUpdateMethod::FixedUpdate) return true;
    if (updateMethod_ != CameraUpdateMethod::SmartUpdate) return false;
    VirtualCamera* live = VirtualCamera::Live();
    Transform* target = live ? live->Follow() : nullptr;
    // A body on a parent of the target counts too. This is asked again on every step and frame, so
    // SmartUpdate can change timing whenever the live camera or its target does.
    return target && target->GetGameObject()->GetComponentInParent<Rigidbody>() != nullptr;
}

Camera* CameraBrain::OutputCamera() const {
    if (auto* own = GetComponent<Camera>()) return own;
    return Camera::Main();
}

void CameraBrain::Place(Vector3 position, Quaternion rotation) const {
    if (Camera* camera = OutputCamera()) camera->GetTransform()->SetPositionAndRotation(position, rotation);
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    live->UpdateCameraState(Time::DeltaTime());
    const Transform* t = live->GetTransform();
    Place(t->Position(), t->Rotation());
}

void CameraBrain::Cut() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    const Transform* t = live->GetTransform();
    // With both poses equal, blending at any fraction gives the same place until the next physics
    // step moves the current one.
    previousPosition_ = position_ = t->Position();
    previousRotation_ = rotation_ = t->Rotation();
    haveFixedPose_ = true;
    Place(position_, rotation_);
}

void CameraBrain::FixedStep(float fixedDelta) {
    if (!UsesFixedStep()) return;
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    live->UpdateCameraState(fixedDelta);
    const Transform* t = live->GetTransform();
    // The first step has no earlier pose, so both ends start equal and the camera does not sweep
    // in from the origin.
    if (!haveFixedPose_) {
        previousPosition_ = t->Position();
        previousRotation_ = t->Rotation();
        haveFixedPose_ = true;
    } else {
        previousPosition_ = position_;
        previousRotation_ = rotation_;
    }
    position_ = t->Position();
    rotation_ = t->Rotation();
}

void CameraBrain::LateStep(float deltaTime, float fixedAlpha) {
    if (updateMethod_ == CameraUpdateMethod::ManualUpdate) return;
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    if (UsesFixedStep()) {
        // No physics step has run since the poses were dropped: the real camera stays where it is
        // instead of jumping to default values.
        if (!haveFixedPose_) return;
        // At x 10 before and 12 after the last step, a fraction of 0.25 places the camera at 10.5.
        // The camera therefore trails the newest step slightly.
        Place(Vector3::LerpUnclamped(previousPosition_, position_, fixedAlpha),
              Quaternion::Lerp(previousRotation_, rotation_, fixedAlpha));
        return;
    }
    // If a later frame goes back to physics timing, its first step then starts a fresh pair.
    haveFixedPose_ = false;
    live->UpdateCameraState(deltaTime);
    const Transform* t = live->GetTransform();
    Place(t->Position(), t->Rotation());
}

void CameraBrain::FixedStepAll(float fixedDelta) {
    // Walks a copy, since a brain enabled or disabled during the update changes the list and would
    // invalidate the iteration.
    for (CameraBrain* b : std::vector<CameraBrain*>(Brains()))
        b->FixedStep(fixedDelta);
}

void CameraBrain::LateUpdateAll(float deltaTime, float fixedAlpha) {
    for (CameraBrain* b : std::vector<CameraBrain*>(Brains()))
        b->LateStep(deltaTime, fixedAlpha);
}

void CameraBrain::InstallHooks() {
    FrameLoop::AddHook(FramePhase::AfterFixedUpdate, [] { FixedStepAll(Time::FixedDeltaTime()); });
    FrameLoop::AddHook(FramePhase::AfterLateUpdate,
                       [] { LateUpdateAll(Time::DeltaTime(), FrameLoop::FixedStepAlpha()); });
}

void CameraBrain::ResetAll() {
    // Drops only the pointers, not the brains; one still enabled is not run again until its next
    // OnEnable.
    Brains().clear();
}

void CameraBrain::OnEnable() {
    haveFixedPose_ = false;
    auto& list = Brains();
    // A brain listed twice would advance the virtual camera twice per step.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Brains(), this);
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 220, "Engine::CameraBrain",
                                           &Engine::CameraBrain::ResetAll};
} // namespace
