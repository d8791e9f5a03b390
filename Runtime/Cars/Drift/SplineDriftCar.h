// The car the game is played with. It is pulled along the level's race line and the only input
// is speed; the faster it goes, the more its travel lags the line's curve and its body turns to
// look further ahead, so it stands at an angle to the road: the drift. Each physics step it
// changes speed, moves by the force step, turns toward a look-ahead point and reports the drift,
// lets the prediction draw the path ahead, and tests whether it is still over the road.
#pragma once

#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Spline/TrackSample.h"
#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Drift/ITrajectoryPredictionService.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"
#include "Runtime/Cars/Movement/RacePathHandle.h"

#include <memory>
#include <optional>

namespace Engine {
class Rigidbody;
class TrackProjector;
class TrackSpline;
} // namespace Engine

namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}

namespace Tarvio::Levels {
class Tile;
}

namespace Tarvio::Cars {

namespace Channels {
class SendCarMoveInformationChannel;
}

class CarRoadFollower;
class DriftCarForceCalculator;
class DriftProgressCalculator;

class SplineDriftCar : public Car {
public:
    static constexpr float AngularSpeedRotationLimit = 3.5f;
    static constexpr float MinimumCriticalSpeedDrift = 7.0f;
    static constexpr float RevivePercentDelta = 0.15f;

    struct Wiring {
        CarRoadFollower* carRoadFollower = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplayChannel = nullptr;
        Channels::SendCarMoveInformationChannel* sendSpeedChannel = nullptr;
        SOArchitecture::BaseValueChannel<float>* sendProgressChannel = nullptr;
        // Makes the path prediction in Initialize; without it the car predicts nothing.
        TrajectoryPredictionServiceFactory trajectoryPrediction;
    };
    Wiring wiring;

    SplineDriftCar();
    ~SplineDriftCar() override;

    void Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                    Levels::IRacePath* racePath) override;
    void Accelerate() override;
    void Brake() override;
    void Hold() override;
    void Respawn() override;
    float GetMovementSpeedPercent() override;
    float GetMovementSpeed() override { return movementSpeed_; }
    void SetTrajectoryPrediction(Race::ITrajectoryPrediction* prediction) override;
    void ConnectDriftProvider(Race::IVehicleDriftProvider* provider) override {
        carDriftProvider_ = provider;
    }

    void Move();
    void RotateCar();
    bool IsCarInsideTrack();
    void ApplyDeathState();
    void ChangeCarDeathState(bool isDeadNow);
    void ResetForces();
    void ResetSplineFollow(Levels::IRacePath* path);
    void OnSplineEndReached(double percent);

    // The scale of the acceleration the controller sets once per frame: the same at every frame rate.
    float AccelerationDeltaTime() const;

    bool IsAlive() const { return isAliveCar_; }
    Levels::IRacePath* SplineFollowPath() const { return splineFollowPath_.Get(); }
    Levels::Tile* CurrentTile() const { return currentTile_.Get(); }
    float RespawnPercent() const { return respawnPercent_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    // The tile of the car's path whose road holds `position` (the first in driving order), else
    // the nearest one.
    Levels::Tile* FindTileAt(Engine::Vector3 position) const;

    float acceleration_ = 0.f;
    float wantedSpeed_ = 0.f;
    float movementSpeed_ = 0.f;
    CarStatsSO* stats_ = nullptr;
    CarParts* parts_ = nullptr;
    Engine::Weak<Levels::Path> path_;
    RacePathHandle startRacePath_;
    Engine::Rigidbody* rigidbody_ = nullptr;
    Engine::TrackProjector* splineProjector_ = nullptr;
    Engine::Weak<Levels::Tile> currentTile_;
    RacePathHandle splineFollowPath_;
    std::unique_ptr<ITrajectoryPredictionService> trajectoryPredictionService_;
    Race::IVehicleDriftProvider* carDriftProvider_ = nullptr;
    std::unique_ptr<DriftCarForceCalculator> carDriftForceCalculator_;
    std::unique_ptr<DriftProgressCalculator> carDriftProgressCalculator_;
    std::unique_ptr<RacePathCalculator> racePathCalculator_;
    Engine::Vector3 movementForwardDirection_{};
    Engine::Vector3 movementInertialDirection_{};
    Engine::Vector3 movementForceDirection_{};
    Engine::Vector3 lookDir_{};
    std::optional<RacePathCalculator::PointAhead> targetLookSample_;
    bool isAliveCar_ = true;
    float respawnPercent_ = 0.f;
    // Where the car stands after this step's move (the body takes it at the end of the step).
    Engine::Vector3 carPosition_{};
    Engine::Quaternion carRotation_{};
};

} // namespace Tarvio::Cars
