// What the drift car asks of the service that predicts its path ahead. The service itself belongs
// to the race; whoever builds the car hands it a factory, so the car makes its own service in
// Initialize (from its projector and force step) without knowing the race side.
#pragma once

#include "Engine/Math/Vector3.h"

#include <functional>
#include <memory>

namespace Engine {
class TrackProjector;
}

namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Race {
class ITrajectoryPrediction;
}

namespace Tarvio::Cars {

class Car;
class CarRoadFollower;
class DriftCarForceCalculator;

class ITrajectoryPredictionService {
public:
    virtual ~ITrajectoryPredictionService() = default;
    virtual void SetTrajectoryPredictionController(Race::ITrajectoryPrediction* controller, Car* car,
                                                   CarRoadFollower* roadFollower) = 0;
    // How the car's speed is changing now (units per second, toward `towardSpeed`).
    virtual void SetSpeedTrend(float changePerSecond, float towardSpeed) = 0;
    // Must leave the car's projector as it found it.
    virtual void GenerateMovementTrajectory(Engine::Vector3 targetStartPos, Levels::IRacePath* currentPath,
                                            Engine::Vector3 startForwardDirection,
                                            Engine::Vector3 startForceDirection, float movementSpeed) = 0;
    virtual void ClearTrajectoryLine() = 0;
};

// Makes a car's prediction service on the car's own projector and force step.
using TrajectoryPredictionServiceFactory = std::function<std::unique_ptr<ITrajectoryPredictionService>(
    Engine::TrackProjector* projector, DriftCarForceCalculator* calculator)>;

} // namespace Tarvio::Cars
