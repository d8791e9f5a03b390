// The force step of the drift movement: from the car's speed and the race line around it, the
// displacement of one physics step. The three directions belong to the caller and are updated
// in place (the car keeps the real ones, the prediction works on copies); the calculator keeps no
// state of its own between calls.
#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"

#include <optional>

namespace Engine {
class TrackProjector;
}

namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Cars {

class CarStatsSO;

class DriftCarForceCalculator {
public:
    static constexpr float CriticalForwardSqrMagnitude = 0.25f;
    static constexpr float SteeringMoment = 75.0f;

    DriftCarForceCalculator(CarStatsSO* carStats, Engine::TrackProjector* attachedProjector,
                            RacePathCalculator* pathCalculator)
        : stats_(carStats), splineProjector_(attachedProjector), pathCalculator_(pathCalculator) {}

    // Reads the projector's current sample as the race-line point nearest to `moveStartPosition`.
    Engine::Vector3 CalculateForceMovement(Engine::Vector3& movementForwardDirection,
                                           Engine::Vector3& movementForceDirection,
                                           Engine::Vector3& movementInertialDirection,
                                           Engine::Vector3 moveStartPosition, float movementSpeed,
                                           float deltaTime, Levels::IRacePath* path) const;
    // The same step with its look-ahead (LookAheadDistance metres on from the projector's
    // percent) already found: `ahead` is CalculateSplinePoint's answer there.
    Engine::Vector3 CalculateForceMovement(Engine::Vector3& movementForwardDirection,
                                           Engine::Vector3& movementForceDirection,
                                           Engine::Vector3& movementInertialDirection,
                                           Engine::Vector3 moveStartPosition, float movementSpeed,
                                           float deltaTime,
                                           const std::optional<RacePathCalculator::PointAhead>& ahead) const;
    // How far ahead of the projector's percent the step looks, at `movementSpeed`.
    float LookAheadDistance(float movementSpeed) const;
    RacePathCalculator* PathCalculator() const { return pathCalculator_; }

private:
    CarStatsSO* stats_;
    Engine::TrackProjector* splineProjector_;
    RacePathCalculator* pathCalculator_;
};

} // namespace Tarvio::Cars
