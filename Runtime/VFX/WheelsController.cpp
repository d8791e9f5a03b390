/*
 * Eases a stored heading toward the car's direction of travel, holds it between two signed
 * steering limits measured from the body's forward, and points the front wheels along it.
 * Initialize supplies the settings that carry those limits and takes the first heading from the
 * front left wheel; until settings are set, UpdateOnCarMoved returns at once. The heading persists
 * between updates, so each step continues from the result of the one before.
 */
#include "Runtime/VFX/WheelsController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"

namespace Tarvio::VFX {

using Engine::Vector3;

void WheelsController::Initialize(DriftVisualSettingsSo* settings) {
    driftVisualSettings_ = settings;
    if (auto* left = Wheel(CarWheelType::ForwardLeft))
        frontWheelsForwardDir_ = left->GetTransform()->Forward();
}

void WheelsController::UpdateOnCarMoved(Vector3 moveDirection) {
    if (!driftVisualSettings_) return;
    const float dt = Engine::Time::DeltaTime();
    // Closes part of the remaining gap per step: a speed of 10 with a 0.02 s step gives 0.2, a
    // fifth of it. The clamp keeps a long step from overshooting the target.
    frontWheelsForwardDir_ += (moveDirection - frontWheelsForwardDir_) *
                              Engine::Mathf::Clamp01(driftVisualSettings_->WheelsLerpAngleSpeed() * dt);
    const Engine::Vector2 limits = driftVisualSettings_->MinMaxWheelsRotationAngle();
    // The check is true while the heading is within the limit, hence the negation. With limits of
    // -30 and 30, a heading 40 degrees to the right fails 40 <= 30 and is replaced by the body's
    // forward turned by 30.
    if (!CheckIsOutOfAvailableRotation(frontWheelsForwardDir_, true))
        frontWheelsForwardDir_ = BodyForwardTurnedBy(limits.y);
    if (!CheckIsOutOfAvailableRotation(frontWheelsForwardDir_, false))
        frontWheelsForwardDir_ = BodyForwardTurnedBy(limits.x);
    // A car at rest has no direction of travel yet; the wheels keep their last heading.
    if (frontWheelsForwardDir_.SqrMagnitude() < 1e-10f) return;
    for (CarWheelType type : {CarWheelType::ForwardLeft, CarWheelType::ForwardRight})
        if (auto* wheel = Wheel(type)) wheel->GetTransform()->SetForward(frontWheelsForwardDir_);
}

void WheelsController::RotateWheelsImmediateOnSpawn() {
    const Vector3 forward = GetTransform()->Forward();
    for (auto& [type, wheel] : wiring.wheels)
        if (wheel) wheel->GetTransform()->SetForward(forward);
}

bool WheelsController::CheckIsOutOfAvailableRotation(Vector3 forwardDir, bool checkMaxAngle) const {
    const Engine::Vector2 limits =
        driftVisualSettings_ ? driftVisualSettings_->MinMaxWheelsRotationAngle() : Engine::Vector2{0.f, 0.f};
    float angle = Vector3::Angle(GetTransform()->Forward(), forwardDir);
    // Vector3::Angle has no sign, so the side comes from the dot product with the body's right:
    // headings to the left count as negative.
    if (Vector3::Dot(forwardDir, GetTransform()->Right()) < 0.f) angle = -angle;
    return checkMaxAngle ? angle <= limits.y : angle >= limits.x;
}

std::vector<Engine::GameObject*> WheelsController::Wheels() const {
    std::vector<Engine::GameObject*> out;
    out.reserve(wiring.wheels.size());
    for (auto& entry : wiring.wheels)
        out.push_back(entry.second);
    return out;
}

// The first entry of that type wins. The result is null when the type is not in the table or its
// entry holds no object, so callers test it.
Engine::GameObject* WheelsController::Wheel(CarWheelType type) const {
    for (auto& [key, wheel] : wiring.wheels)
        if (key == type) return wheel;
    return nullptr;
}

Vector3 WheelsController::BodyForwardTurnedBy(float degrees) const {
    return Engine::Quaternion::AngleAxis(degrees, Vector3::Up()) * GetTransform()->Forward();
}

} // namespace Tarvio::VFX
