#include "Runtime/Cars/Control/CarPlayerController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Cars/Drift/ITrajectoryPrediction.h"
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"

namespace Tarvio::Cars {

using SOArchitecture::StateMachine::StateMachineRunner;
using SOArchitecture::StateMachine::StateSO;

// Defined here because the header only declares PlayerCarDriftProvider, and the unique_ptr needs
// the complete type to delete it.
CarPlayerController::CarPlayerController() = default;
CarPlayerController::~CarPlayerController() = default;

Race::ITrajectoryPrediction* CarPlayerController::TrajectoryPrediction() const {
    // The raw interface pointer cannot tell that its object was destroyed, so the weak object
    // reference decides.
    return trajectoryPredictionObject_ ? trajectoryPrediction_ : nullptr;
}

void CarPlayerController::Initialize(Car* car) {
    car_ = car;
    car->AddAliveStateHandler({this, &CarPlayerController::OnChangedCarAliveState});

    if (wiring.trajectoryPredictionPrefab) {
        if (Engine::GameObject* display = wiring.trajectoryPredictionPrefab.Instantiate()) {
            trajectoryPredictionObject_ = display;
            trajectoryPrediction_ = display->GetComponent<Race::ITrajectoryPrediction>();
        }
    }
    if (trajectoryPrediction_) car->SetTrajectoryPrediction(trajectoryPrediction_);

    driftProvider_ = std::make_unique<Race::PlayerCarDriftProvider>(car);
    car->ConnectDriftProvider(driftProvider_.get());
    wiring.sendDriftProviderChannel->Raise(driftProvider_.get());
}

void CarPlayerController::OnEnable() {
    controlIsActive_ =
        wiring.activeControlState && StateMachineRunner::GetCurrentState() == wiring.activeControlState;
    raceStarted_ = raceStarted_ || controlIsActive_;
    ListenWhileEnabled(&StateMachineRunner::StateChanged, &CarPlayerController::OnStateChanged);
}

void CarPlayerController::OnDisable() {
    if (Car* car = car_.Get())
        car->RemoveAliveStateHandler({this, &CarPlayerController::OnChangedCarAliveState});
}

void CarPlayerController::OnDestroy() {
    // The display lives at the scene root; it goes with the car it drew for.
    if (Engine::GameObject* display = trajectoryPredictionObject_.Get()) Engine::Object::Destroy(display);
    // Listeners let go of the provider while it still exists, and the channel keeps no stale one.
    if (driftProvider_ && wiring.sendDriftProviderChannel->LastValue() == driftProvider_.get())
        wiring.sendDriftProviderChannel->Raise(nullptr);
}

void CarPlayerController::OnStateChanged(StateSO*, StateSO* toState) {
    controlIsActive_ = wiring.activeControlState && toState == wiring.activeControlState;
    raceStarted_ = raceStarted_ || controlIsActive_;
}

void CarPlayerController::Update() {
    Car* car = car_.Get();
    if (!car) return;
    if (!controlIsActive_) {
        // Waiting for the start it stands still: the clock only runs in the race, so a car that
        // rolled before it would set times the clock never saw.
        if (raceStarted_)
            car->Brake();
        else
            car->Hold();
        return;
    }
    // Space respawns in the running race; over the frozen race's pause it is the menu's press.
    if (Engine::Input::GetKeyDown(Engine::Key::Space) && Engine::Time::TimeScale() > 0.f) {
        car->Respawn();
        // The camera cuts to the car's new place in this frame, as when a lost car comes back.
        OnChangedCarAliveState(true);
    }
    const bool held = Engine::Input::PointerHeld();
    if (held)
        car->Accelerate();
    else
        car->Brake();
    wiring.playerTouchAccelerationChannel->Raise(held);
}

void CarPlayerController::OnChangedCarAliveState(bool isAlive) {
    Car* car = car_.Get();
    wiring.changeFollowSettingsChannel->Raise(
        CameraFollowSettings(isAlive && car ? car->GetGameObject() : nullptr, 0));
}

} // namespace Tarvio::Cars
