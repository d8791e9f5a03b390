// The player's controller: each frame of the race state it turns the touch into Accelerate or
// Brake and publishes the touch; it wires the car to the prediction display, the drift provider
// and the camera's follow target. Outside the race state the car brakes, except before its first
// race, when it waits on the start grid.
#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/Control/CarController.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace SOArchitecture::StateMachine {
class StateSO;
}

namespace Tarvio::Race {
class ITrajectoryPrediction;
class PlayerCarDriftProvider;
namespace Channels {
class SendDriftProviderChannelSo;
}
} // namespace Tarvio::Race

namespace Tarvio::Cars {

namespace Channels {
class ChangeFollowSettingsSO;
}

class CarPlayerController : public CarController {
public:
    struct Wiring {
        Engine::ObjectTemplate trajectoryPredictionPrefab;
        SOArchitecture::StateMachine::StateSO* activeControlState = nullptr;
        Channels::ChangeFollowSettingsSO* changeFollowSettingsChannel = nullptr;
        Race::Channels::SendDriftProviderChannelSo* sendDriftProviderChannel = nullptr;
        SOArchitecture::BaseValueChannel<bool>* playerTouchAccelerationChannel = nullptr;
    };
    Wiring wiring;

    CarPlayerController();
    ~CarPlayerController() override;

    void Initialize(Car* car) override;
    void OnStateChanged(SOArchitecture::StateMachine::StateSO* fromState,
                        SOArchitecture::StateMachine::StateSO* toState);
    void OnChangedCarAliveState(bool isAlive);

    bool ControlIsActive() const { return controlIsActive_; }
    Race::ITrajectoryPrediction* TrajectoryPrediction() const;
    Race::PlayerCarDriftProvider* DriftProvider() const { return driftProvider_.get(); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Race::ITrajectoryPrediction* trajectoryPrediction_ = nullptr;
    Engine::Weak<Engine::GameObject> trajectoryPredictionObject_;
    std::unique_ptr<Race::PlayerCarDriftProvider> driftProvider_;
    bool controlIsActive_ = false;
    // Control has been active once: the race has started.
    bool raceStarted_ = false;
    Engine::Weak<Car> car_;
};

} // namespace Tarvio::Cars
