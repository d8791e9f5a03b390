// Predicts where the drifting car will be over the next moments if its speed and drift stay as
// they are: runs the car's own force step forward on the car's own projector (triggers off) and
// puts the projector back exactly as it was. By time, or by distance along the road, in which
// case the line is continued along the centre line where the car's motion stops advancing.
#pragma once

#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Cars/Drift/ITrajectoryPredictionService.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"

#include <optional>
#include <vector>

namespace Engine {
class Object;
class TrackProjector;
} // namespace Engine
namespace Tarvio::Cars {
class Car;
class CarRoadFollower;
class DriftCarForceCalculator;
} // namespace Tarvio::Cars
namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Race {

class ITrajectoryPrediction;
class TrajectoryPredictionAccuracyInformationSo;

class DriftCarTrajectoryPredictionService final : public Cars::ITrajectoryPredictionService {
public:
    DriftCarTrajectoryPredictionService(Engine::TrackProjector* projector,
                                        Cars::DriftCarForceCalculator* calculator)
        : splineProjector_(projector), carDriftForceCalculator_(calculator) {}

    // What a builder hands the drift car, which makes its service with it in Initialize.
    static Cars::TrajectoryPredictionServiceFactory Factory() {
        return [](Engine::TrackProjector* projector, Cars::DriftCarForceCalculator* calculator) {
            return std::make_unique<DriftCarTrajectoryPredictionService>(projector, calculator);
        };
    }

    void SetTrajectoryPredictionController(ITrajectoryPrediction* controller, Cars::Car* car,
                                           Cars::CarRoadFollower* roadFollower) override;
    // Nothing without a display.
    void GenerateMovementTrajectory(Engine::Vector3 targetStartPos, Levels::IRacePath* currentPath,
                                    Engine::Vector3 startForwardDirection,
                                    Engine::Vector3 startForceDirection, float movementSpeed) override;
    void ClearTrajectoryLine() override;
    // How the car's speed is changing now (units per second, toward `towardSpeed`): the
    // prediction carries that change on through its horizon by the settings' input trend share.
    void SetSpeedTrend(float changePerSecond, float towardSpeed) override {
        speedChangePerSecond_ = changePerSecond;
        trendTargetSpeed_ = towardSpeed;
    }

    std::vector<Engine::Vector3> PredicateTrajectoryTime(Engine::Vector3 targetStartPos,
                                                         Levels::IRacePath* currentPath,
                                                         Engine::Vector3 startForwardDirection,
                                                         Engine::Vector3 startForceDirection,
                                                         float movementSpeed);
    std::vector<Engine::Vector3> PredicateTrajectoryDistance(Engine::Vector3 targetStartPos,
                                                             Levels::IRacePath* currentPath,
                                                             Engine::Vector3 startForwardDirection,
                                                             Engine::Vector3 startForceDirection,
                                                             float movementSpeed);

    ITrajectoryPrediction* Display() const;
    void SetAccuracySettings(TrajectoryPredictionAccuracyInformationSo* settings) {
        trajectoryPredictionAccuracySettings_ = settings;
    }

private:
    struct SavedProjector;
    // The speed after a predicted step of `deltaTime` that started at `speed`.
    float SpeedAfterStep(float speed, float deltaTime) const;
    // The shared walk of both modes: `stepTime(force, speed)` gives each step's duration (0 or less ends
    // the car's own motion); a positive `centreStepDistance` then carries the line on along the
    // road's centre up to the step count.
    template <class StepTime>
    std::vector<Engine::Vector3> Predict(Engine::Vector3 targetStartPos, Levels::IRacePath* currentPath,
                                         Engine::Vector3 startForwardDirection,
                                         Engine::Vector3 startForceDirection, float movementSpeed,
                                         StepTime stepTime, float centreStepDistance);
    SavedProjector SaveProjector();
    void RestoreProjector(const SavedProjector& saved);
    // Within this share of its end the walk moves on to the path after.
    static constexpr float SplineEndTolerance = 0.01f;
    // A step's look-ahead point, when the step before already found it.
    struct LookAhead {
        std::optional<Cars::RacePathCalculator::PointAhead> point;
        bool known = false;
    };
    // One step of the car's own motion. With a `nextStep` to come (at `nextSpeed`), the scrub to
    // where this one ends also finds that step's look-ahead into `ahead`, both side by side where
    // they lie on one spline.
    bool ApplySplinePredictionMove(float deltaTime, Engine::Vector3& forward, Engine::Vector3& force,
                                   Engine::Vector3& position, Levels::IRacePath* path,
                                   std::vector<Engine::Vector3>& positions, float speed, double prevPercent,
                                   float& moveDistanceAlongSpline, LookAhead& ahead, float nextSpeed,
                                   bool nextStep);
    // TravelProjector and the next step's look-ahead at `nextSpeed`, exactly as the two would come
    // one after the other; false (nothing moved) where the spline check after the scrub would
    // move the projector, so the look-ahead must wait for it.
    bool ScrubWithNextLookAhead(double fromPercent, float distance, Levels::IRacePath* path, float nextSpeed,
                                LookAhead& ahead);
    Levels::IRacePath* CheckSplineIsAvailable(Levels::IRacePath* path);
    void TravelProjector(double fromPercent, float distance);

    Engine::TrackProjector* splineProjector_;
    Cars::DriftCarForceCalculator* carDriftForceCalculator_;
    float speedChangePerSecond_ = 0.f;
    float trendTargetSpeed_ = 0.f;
    ITrajectoryPrediction* trajectoryPrediction_ = nullptr;
    // The display is a scene object of its own; once it is gone the service draws nothing.
    Engine::Weak<Engine::Object> trajectoryPredictionLife_;
    bool displayIsObject_ = false;
    TrajectoryPredictionAccuracyInformationSo* trajectoryPredictionAccuracySettings_ = nullptr;
};

} // namespace Tarvio::Race
