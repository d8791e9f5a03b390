// The framing component of a virtual camera: keeps the camera's rotation and places it so that
// the follow target, shifted by the tracked-object offset (in the target's local space), sits
// `cameraDistance` in front of it, easing toward that place per camera axis with `damping`.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Transform;

class FramingTransposer : public Component {
public:
    Vector3 trackedObjectOffset{};
    float cameraDistance = 10.f;
    // Seconds per camera axis (x right, y up, z forward) to cover most of the way.
    Vector3 damping{1.f, 1.f, 1.f};

    // The place this component wants the camera at for `target`.
    Vector3 DesiredPosition(const Transform& target) const;
    // One step of easing the camera's object toward its desired place.
    void MutateCameraState(const Transform& target, float deltaTime);
};

} // namespace Engine
