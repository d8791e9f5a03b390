// What draws the predicted path ahead of a car: the drift car's prediction service hands it the
// predicted positions every physics step and clears it when the car respawns.
// It lives with the cars, below the race that uses it, and keeps the race's namespace.
#pragma once

#include "Engine/Math/Vector3.h"

#include <vector>

namespace Tarvio::Cars {
class Car;
class CarRoadFollower;
} // namespace Tarvio::Cars

namespace Tarvio::Race {

class TrajectoryPredictionAccuracyInformationSo;

class ITrajectoryPrediction {
public:
    virtual ~ITrajectoryPrediction() = default;
    virtual TrajectoryPredictionAccuracyInformationSo* TrajectoryPredictionAccuracySettings() const = 0;
    virtual void Initialize(Cars::Car* car, Cars::CarRoadFollower* roadFollower) = 0;
    // A straight line from the car along `direction` at `speed`.
    virtual void CreateTrajectory(Engine::Vector3 direction, float speed) = 0;
    // The predicted path, starting at the car's position `targetPos`.
    virtual void CreateTrajectory(const std::vector<Engine::Vector3>& positions,
                                  Engine::Vector3 targetPos) = 0;
    virtual void ClearTrajectory() = 0;
};

} // namespace Tarvio::Race
