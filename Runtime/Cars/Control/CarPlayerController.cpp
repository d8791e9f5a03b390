#include "Runtime/Cars/Control/CarPlayerController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Race/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Race/Drift/PlayerCarDriftProvider.h"
#include "Runtime/Race/Prediction/ITrajectoryPrediction.h"

namespace Tarvio::Cars {

using SOArchitecture::StateMachine::StateMachineRunner;
using SOArchitecture::StateMachine::StateSO;

CarPlayerController::CarPlayerController() = default;
CarPlayerController::~CarPlayerController() = default;

Race::ITrajectoryPrediction* CarPlayerController::TrajectoryPrediction() const {
    return trajectoryPredictionObject ? trajectoryPrediction : nullptr;
}

void CarPlayerController::Initialize(Car* car) {
    _car = car;
    car->AddAliveStateHandler({this, &CarPlayerController::OnChangedCarAliveState});

    if (trajectoryPredictionPrefab) {
        if (Engine::GameObject* display = trajectoryPredictionPrefab.Instantiate()) {
            trajectoryPredictionObject = display;
            trajectoryPrediction = display->GetComponent<Race::ITrajectoryPrediction>();
        }
    }
    if (trajectoryPrediction) car->SetTrajectoryPrediction(trajectoryPrediction);

    driftProvider = std::make_unique<Race::PlayerCarDriftProvider>(car);
    car->ConnectDriftProvider(driftProvider.get());
    if (sendDriftProviderChannel) sendDriftProviderChannel->Raise(driftProvider.get());
}

void CarPlayerController::OnEnable() {
    controlIsActive = activeControlState && StateMachineRunner::GetCurrentState() == activeControlState;
    raceStarted_ = raceStarted_ || controlIsActive;
    StateMachineRunner::StateChanged.Add({this, &CarPlayerController::OnStateChanged});
}

void CarPlayerController::OnDisable() {
    StateMachineRunner::StateChanged.Remove({this, &CarPlayerController::OnStateChanged});
    if (Car* car = _car.Get())
        car->RemoveAliveStateHandler({this, &CarPlayerController::OnChangedCarAliveState});
}

void CarPlayerController::OnDestroy() {
    // The display lives at the scene root; it goes with the car it drew for.
    if (Engine::GameObject* display = trajectoryPredictionObject.Get()) Engine::Object::Destroy(display);
    // Listeners let go of the provider while it still exists, and the channel keeps no stale one.
    if (sendDriftProviderChannel && driftProvider &&
        sendDriftProviderChannel->LastValue() == driftProvider.get())
        sendDriftProviderChannel->Raise(nullptr);
}

void CarPlayerController::OnStateChanged(StateSO*, StateSO* toState) {
    controlIsActive = activeControlState && toState == activeControlState;
    raceStarted_ = raceStarted_ || controlIsActive;
}

void CarPlayerController::Update() {
    Car* car = _car.Get();
    if (!car) return;
    if (!controlIsActive) {
        // Waiting for the start it stands still: the clock only runs in the race, so a car that
        // rolled before it would set times the clock never saw.
        if (raceStarted_)
            car->Brake();
        else
            car->Hold();
        return;
    }
    if (Engine::Input::GetKeyDown(Engine::Key::Space)) car->Respawn();
    const bool held = Engine::Input::PointerHeld();
    if (held)
        car->Accelerate();
    else
        car->Brake();
    if (playerTouchAccelerationChannel) playerTouchAccelerationChannel->Raise(held);
}

void CarPlayerController::OnChangedCarAliveState(bool isAlive) {
    if (!changeFollowSettingsChannel) return;
    Car* car = _car.Get();
    changeFollowSettingsChannel->Raise(
        CameraFollowSettings(isAlive && car ? car->GetGameObject() : nullptr, 0));
}

} // namespace Tarvio::Cars
