// The race's prediction service behind the drift car's own interface: a builder hands the car
// `DriftCarPrediction::Factory()`, and the car makes its service with it in Initialize.
#pragma once

#include "Runtime/Cars/Drift/ITrajectoryPredictionService.h"
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"

namespace Tarvio::Race {

// Adapts the race's prediction service to the interface the drift car knows, by passing each call
// on unchanged to a service it owns. The car's code can then work with the interface alone, and
// this header is where the two sides meet. No state is kept besides the service, so the order of
// calls that matters is the service's own.
class DriftCarPrediction final : public Cars::ITrajectoryPredictionService {
public:
    DriftCarPrediction(Engine::TrackProjector* projector, Cars::DriftCarForceCalculator* calculator)
        : service_(projector, calculator) {}

    // The lambda captures nothing, so it can be stored and called long after the builder is gone.
    // Each call makes a separate service from the projector and calculator given at that time.
    static Cars::TrajectoryPredictionServiceFactory Factory() {
        return [](Engine::TrackProjector* projector, Cars::DriftCarForceCalculator* calculator) {
            return std::make_unique<DriftCarPrediction>(projector, calculator);
        };
    }

    void SetTrajectoryPredictionController(ITrajectoryPrediction* controller, Cars::Car* car,
                                           Cars::CarRoadFollower* roadFollower) override {
        service_.SetTrajectoryPredictionController(controller, car, roadFollower);
    }
    void SetSpeedTrend(float changePerSecond, float towardSpeed) override {
        service_.SetSpeedTrend(changePerSecond, towardSpeed);
    }
    void GenerateMovementTrajectory(Engine::Vector3 targetStartPos, Levels::IRacePath* currentPath,
                                    Engine::Vector3 startForwardDirection,
                                    Engine::Vector3 startForceDirection, float movementSpeed) override {
        service_.GenerateMovementTrajectory(targetStartPos, currentPath, startForwardDirection,
                                            startForceDirection, movementSpeed);
    }
    void ClearTrajectoryLine() override { service_.ClearTrajectoryLine(); }

private:
    // Held by value: it is built with the adapter and destroyed with it.
    DriftCarTrajectoryPredictionService service_;
};

} // namespace Tarvio::Race
