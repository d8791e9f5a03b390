/*
 * Turns a pull toward the race line and the line's direction further ahead into one step's
 * displacement. The path overload finds the look-ahead point and passes it to the other overload,
 * which does the arithmetic. Both read the projector's current sample, so it must already match
 * the start position.
 */
#include "Runtime/Cars/Movement/DriftCarForceCalculator.h"

#include "Engine/Spline/TrackProjector.h"
#include "Runtime/Cars/CarStatsSO.h"

namespace Tarvio::Cars {

using Engine::Vector3;
using Engine::Mathf::Clamp01;

Vector3 DriftCarForceCalculator::CalculateForceMovement(Vector3& movementForwardDirection,
                                                        Vector3& movementForceDirection,
                                                        Vector3& movementInertialDirection,
                                                        Vector3 moveStartPosition, float movementSpeed,
                                                        float deltaTime, Levels::IRacePath* path) const {
    const auto ahead = pathCalculator_->CalculateSplinePoint(path, splineProjector_->CurrentSample().percent,
                                                             LookAheadDistance(movementSpeed));
    return CalculateForceMovement(movementForwardDirection, movementForceDirection, movementInertialDirection,
                                  moveStartPosition, movementSpeed, deltaTime, ahead);
}

float DriftCarForceCalculator::LookAheadDistance(float movementSpeed) const {
    return stats_->RaceLineFollowingInertialOffsetCoefficient() * movementSpeed;
}

Vector3 DriftCarForceCalculator::CalculateForceMovement(
    Vector3& movementForwardDirection, Vector3& movementForceDirection, Vector3& movementInertialDirection,
    Vector3 moveStartPosition, float movementSpeed, float deltaTime,
    const std::optional<RacePathCalculator::PointAhead>& ahead) const {
    const Engine::TrackSample& p = splineProjector_->CurrentSample();

    // Pull toward the line: short near it, dropped below half a unit so the line's own direction
    // leads there.
    const Vector3 toLine = Vector3::ClampMagnitude(p.position - moveStartPosition, 1.f);
    // At a 0.02 s step the share is 1.5, clamped to 1, so the pull is taken over whole; only steps
    // under 1/75 s ease it.
    movementForwardDirection += (toLine - movementForwardDirection) * Clamp01(deltaTime * SteeringMoment);
    if (movementForwardDirection.SqrMagnitude() < CriticalForwardSqrMagnitude)
        movementForwardDirection = Vector3::Zero();

    movementInertialDirection = ahead ? ahead->forward : p.forward;

    const float f = stats_->SidewaysFriction();
    // Friction weighs the two against each other and must not be zero: at 2 the pull counts double
    // and the line's direction half.
    const Vector3 combined =
        Vector3::ClampMagnitude(movementForwardDirection * f + movementInertialDirection / f, 1.f);
    // Only part of the gap closes per step, which makes travel lag the curve: handling 5 at 0.02 s
    // closes a tenth.
    movementForceDirection +=
        (combined - movementForceDirection) * Clamp01(stats_->MachineHandling() * deltaTime);
    // The direction is not normalised, so a length below 1 also shortens the step.
    return movementForceDirection * (movementSpeed * deltaTime);
}

} // namespace Tarvio::Cars
