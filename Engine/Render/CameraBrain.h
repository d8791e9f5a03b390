// The camera brain: each update it runs the live virtual camera and puts the real camera (its
// own object's Camera, or the main camera) where that virtual camera is. The update timing is
// selectable; in the physics step the real camera is drawn between the last two steps, like an
// interpolating body, so it stays smooth on any refresh rate.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Camera;

enum class CameraUpdateMethod {
    FixedUpdate = 0,  // in the physics step
    LateUpdate = 1,   // after the frame update
    SmartUpdate = 2,  // physics step for targets with a physics body, else after the frame update
    ManualUpdate = 3, // only when ManualUpdate is called
};

class CameraBrain : public Component {
public:
    CameraUpdateMethod UpdateMethod() const { return updateMethod_; }
    void SetUpdateMethod(CameraUpdateMethod method);

    // Runs the live camera for one frame now and places the real camera.
    void ManualUpdate();
    // A cut: places the real camera where the live virtual camera is now, with nothing drawn
    // between its old place and the new (the physics-step interpolation starts afresh there).
    void Cut();

    // Frame loop side: after each physics step, and once per frame before drawing. InstallHooks
    // puts both into the frame loop; install it right after the physics hooks, so the brains'
    // physics-step update follows the step in the same phase.
    static void InstallHooks();
    static void FixedStepAll(float fixedDelta);
    static void LateUpdateAll(float deltaTime, float fixedAlpha);
    static void ResetAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool UsesFixedStep() const;
    Camera* OutputCamera() const;
    void Place(Vector3 position, Quaternion rotation) const;
    void FixedStep(float fixedDelta);
    void LateStep(float deltaTime, float fixedAlpha);

    CameraUpdateMethod updateMethod_ = CameraUpdateMethod::LateUpdate;
    bool haveFixedPose_ = false;
    Vector3 previousPosition_{};
    Vector3 position_{};
    Quaternion previousRotation_{};
    Quaternion rotation_{};
};

} // namespace Engine
