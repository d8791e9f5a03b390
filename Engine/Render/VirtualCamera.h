// A virtual camera: a placement the camera brain hands to the real camera. It follows one target
// (its framing component keeps the target, shifted by a tracked-object offset, in front of the
// camera at a distance, with damping) and can turn toward a look-at target. The one with the
// highest priority among the enabled virtual cameras is live.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"

#include <cstdint>

namespace Engine {

class FramingTransposer;
class Transform;

enum class VirtualCameraAim {
    DoNothing, // keeps its own rotation (the framing decides the position)
    LookAt,    // turns to face the look-at target
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    VirtualCameraAim aim = VirtualCameraAim::DoNothing;
    // Seconds to turn most of the way toward the look-at target; 0 turns at once.
    float aimDamping = 0.f;

    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    // The framing component on this camera's object, or null.
    FramingTransposer* Framing() const;

    // Moves this camera's object for `deltaTime` seconds of following and aiming.
    void UpdateCameraState(float deltaTime);

    // The live virtual camera, or null.
    static VirtualCamera* Live();

    void OnEnable() override;
    void OnDisable() override;

private:
    Weak<Transform> follow_;
    Weak<Transform> lookAt_;
    uint64_t enableOrder_ = 0;
};

// Exponential damping: the share of the remaining way covered in `deltaTime` when `damping`
// seconds cover most (99 %) of it; 1 when damping is 0.
float DampingFactor(float damping, float deltaTime);

} // namespace Engine
