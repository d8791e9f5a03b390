// The framing component of a virtual camera: keeps the camera's rotation and places it so that
// the follow target, shifted by the tracked-object offset (in the target's local space), sits
// `cameraDistance` in front of it, easing toward that place per camera axis with `damping`.
// The distance grows where the screen is too narrow to show `minimumHalfWidth` either side of the
// target, so a portrait screen sees as far sideways as the road needs; and whatever the easing,
// the target itself never leaves the soft zone of the screen: the camera is pulled along at once
// before it would.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

#include <optional>

namespace Engine {

class Transform;

// A rectangle of the screen in fractions of its size, from the bottom-left corner.
struct ScreenZone {
    float left = 0.f;
    float bottom = 0.f;
    float right = 1.f;
    float top = 1.f;

    bool Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

class FramingTransposer : public Component {
public:
    Vector3 trackedObjectOffset{};
    float cameraDistance = 10.f;
    // Seconds per camera axis (x right, y up, z forward) to cover most of the way.
    Vector3 damping{1.f, 1.f, 1.f};
    // World units the view spans to each side of the framed point at least (0: no minimum).
    float minimumHalfWidth = 0.f;
    // Scales `cameraDistance` (a pull back at speed, say).
    float distanceScale = 1.f;
    // Where on screen the follow target may be; none: anywhere, even off screen.
    std::optional<ScreenZone> softZone;
    // The lens the camera is seen through: vertical field of view in degrees, width / height.
    float fieldOfView = 60.f;
    float aspect = 16.f / 9.f;

    // The distance from the camera to the framed point, after the screen's shape and the scale.
    float EffectiveDistance() const;
    // The place this component wants the camera at for `target`.
    Vector3 DesiredPosition(const Transform& target) const;
    // One step of easing the camera's object toward its desired place.
    void MutateCameraState(const Transform& target, float deltaTime);
    // Where `world` appears on screen from a camera at `cameraPosition` with this component's
    // rotation and lens, in fractions of the screen from the bottom-left; z is the depth.
    Vector3 ViewportPoint(Vector3 cameraPosition, Vector3 world) const;

private:
    // `cameraPosition` moved across the view, the least needed to bring `world` into the zone.
    Vector3 KeepInSoftZone(Vector3 cameraPosition, Vector3 world) const;
};

} // namespace Engine
