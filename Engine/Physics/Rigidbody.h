// A physics body on a scene object. Kinematic bodies go only where they are moved (MovePosition
// and MoveRotation take effect at the next physics step); free bodies integrate their velocity
// and angular velocity, under gravity when asked. An interpolating body draws its object between
// its last two physics placements, so motion stays smooth whatever the screen's refresh rate.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

#include <optional>

namespace Engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate };

class Rigidbody : public Component {
public:
    float mass = 1.f;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool gravity) { useGravity_ = gravity; }

    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    // Degrees per second about each world axis.
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 w) { angularVelocity_ = w; }

    // The body's own placement (the last physics step, or a teleport of its object since).
    Vector3 Position();
    Quaternion Rotation();

    // Applied at the next physics step; the latest call wins.
    void MovePosition(Vector3 position) { pendingPosition_ = position; }
    void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }

    // VelocityChange and Impulse act at once; Force and Acceleration are spread over the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // Physics side.
    void Step(float dt, Vector3 gravity);
    // Adopts the object's placement when something other than the physics moved it.
    void SyncFromTransform();
    // Before a physics step: the object goes back from its drawn placement to the body's own.
    void RestorePlacement();
    // Draws the object `alpha` of the way from the previous step's placement to the last one.
    void ApplyInterpolation(float alpha);

    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteTransform(Vector3 p, Quaternion q);

    bool isKinematic_ = false;
    bool useGravity_ = true;
    Vector3 velocity_{};
    Vector3 angularVelocity_{};
    Vector3 accumulatedAcceleration_{};
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;

    bool synced_ = false;
    Vector3 position_{};
    Quaternion rotation_{};
    Vector3 previousPosition_{};
    Quaternion previousRotation_{};
    // What this body last wrote to its transform, to notice teleports.
    Vector3 writtenPosition_{};
    Quaternion writtenRotation_{};
};

} // namespace Engine
