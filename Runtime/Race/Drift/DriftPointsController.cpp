/*
 * Scores a race's drifting and drives the floating label. The drift provider reports direction and
 * angle, the touch channel reports whether the screen is held, and both lead to
 * HandleCollectingPointsCheck, which starts or ends collecting. FixedUpdate then adds points to
 * the current combo and to the race total. The combo is cleared when the label's fade-out
 * completes, while the total lasts as long as the controller.
 */
#include "Runtime/Race/Drift/DriftPointsController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Cars/Drift/IVehicleDriftProvider.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"

namespace Tarvio::Race {

using Engine::Vector3;

// Falls back to the total that OnDestroy left, so the result can still be read once the controller
// is gone.
int DriftPointsController::GetCollectedDriftPoints() {
    if (auto* live = lastCreated_.Get()) return live->collectedDriftPoints_;
    return lastCollectedDriftPoints_;
}

// The newest controller takes over the static reader, so the total left by an earlier one is
// dropped here. The settings and the animation controller must be wired before this runs.
void DriftPointsController::Awake() {
    lastCreated_ = this;
    lastCollectedDriftPoints_ = 0;
    currentDriftPointsMultiplier_ = wiring.driftPointsSettings->MultiplierStartValue();
    wiring.animationController->InitializeController(wiring.driftPointsSettings);
    ListenWhileAlive(wiring.sendDriftProviderChannel, &DriftPointsController::ConnectDriftProvider);
    ListenWhileAlive(wiring.sendDriftPointsChannel, &DriftPointsController::OnDriftPointsRequested);
    ListenWhileAlive(wiring.leaveGameplayChannel, &DriftPointsController::OnLeaveGameplayChannel);
    ListenWhileAlive(wiring.playerTouchAccelerationChannel,
                     &DriftPointsController::OnSendPlayerAccelerationState);
}

void DriftPointsController::OnDestroy() {
    // A controller destroyed after its successor's Awake must not overwrite the total that was
    // cleared there.
    if (lastCreated_.Get() == this) lastCollectedDriftPoints_ = collectedDriftPoints_;
    DisconnectDriftProvider();
}

// The car is reached through the provider, so both handlers are removed before the pointer is
// cleared. They must match the pairs added in ConnectDriftProvider.
void DriftPointsController::DisconnectDriftProvider() {
    if (!vehicleDriftProvider_) return;
    if (auto* car = vehicleDriftProvider_->VehicleTarget())
        car->RemoveAliveStateHandler({this, &DriftPointsController::HandleChangedAliveState});
    vehicleDriftProvider_->UnregisterCarDriftObserver(
        {this, &DriftPointsController::HandleSendProviderDriftInformation});
    vehicleDriftProvider_ = nullptr;
}

// Letting go of the old provider first means that one announced twice is still observed once. Null
// only disconnects. A new car counts as alive until its handler says otherwise, and the multiplier
// restarts while the combo and the race total carry on.
void DriftPointsController::ConnectDriftProvider(IVehicleDriftProvider* provider) {
    DisconnectDriftProvider();
    vehicleDriftProvider_ = provider;
    if (!provider) return;
    provider->RegisterCarDriftObserver({this, &DriftPointsController::HandleSendProviderDriftInformation});
    if (auto* car = provider->VehicleTarget())
        car->AddAliveStateHandler({this, &DriftPointsController::HandleChangedAliveState});
    isAliveCarTarget_ = true;
    ResetLabelAtCar();
    currentDriftPointsMultiplier_ = wiring.driftPointsSettings->MultiplierStartValue();
}

void DriftPointsController::ResetLabelAtCar() {
    if (!vehicleDriftProvider_ || !vehicleDriftProvider_->VehicleTarget()) return;
    wiring.animationController->ResetDriftPoints(
        vehicleDriftProvider_->VehicleTarget()->GetTransform()->Position(), 0.f);
}

void DriftPointsController::HandleSendProviderDriftInformation(DriftInformation info) {
    if (!isAliveCarTarget_ || !vehicleDriftProvider_) return;
    Cars::Car* car = vehicleDriftProvider_->VehicleTarget();
    if (!car) return;
    // With the car at the origin, up along +Y and forward along +Z, the cross product is +X and
    // the label's target is (5, 0.5, 0).
    targetPosition_ = car->GetTransform()->Position() +
                      Vector3::Cross(info.MoveUpDir(), info.MoveForwardDir()) * DriftPointsPosOffset +
                      Vector3::Up() * VerticalPointsPosOffset;
    const float minAngle = wiring.driftPointsSettings->MinRegisteredDriftAngle();
    const float minSpeed = wiring.driftVisualSettings->MinDriftSpeed();
    // While the car is alive and gameplay is active, this result holds only until the next fixed
    // step, which sets collecting from the touch state alone.
    const bool must =
        info.DriftDeltaAngle() >= minAngle && car->GetMovementSpeed() >= minSpeed && playerAccelerationState_;
    HandleCollectingPointsCheck(must);
}

// Applied at once, so a release starts the fade-out without waiting for a fixed step.
void DriftPointsController::OnSendPlayerAccelerationState(bool accelerate) {
    playerAccelerationState_ = accelerate;
    HandleCollectingPointsCheck(accelerate);
}

// Only a change of state reaches the label. The fade-out carries the callback that clears the
// combo, so its points stay until that fade completes; the fade-in needs none.
void DriftPointsController::HandleCollectingPointsCheck(bool must) {
    if (collectingDriftPoints_ && !must)
        wiring.animationController->HandleChangedActivationState(false, FullyDeactivatedCallback());
    else if (!collectingDriftPoints_ && must)
        wiring.animationController->HandleChangedActivationState(true, nullptr);
    collectingDriftPoints_ = must;
}

void DriftPointsController::FixedUpdate() {
    if (!gameplayStateIsActive_) return;
    // Each step is scored under the touch state, as a frame drawn before it leaves it. A display
    // drawing fewer frames than there are steps (30 a second) scored its extra steps under the
    // car's speed test instead, so the same race scored differently at every frame rate.
    if (isAliveCarTarget_) HandleCollectingPointsCheck(playerAccelerationState_);
    if (collectingDriftPoints_) {
        const float dt = Engine::Time::DeltaTime();
        currentDriftPointsMultiplier_ += wiring.driftPointsSettings->MultiplierGrowingSpeed() * dt;
        // The multiplier grows before it is used, and the fraction of each step's gain is dropped.
        // With the default settings and a step of 0.02 s, the first step gives 1.02 * 100 * 0.02 =
        // 2.04, so 2 points.
        const int gain = static_cast<int>(currentDriftPointsMultiplier_ *
                                          wiring.driftPointsSettings->PointsPerSecondDefaultValue() * dt);
        collectedDriftPoints_ += gain;
        currentDriftPoints_ += gain;
        wiring.displayUserDriftPointsChannel->Raise(collectedDriftPoints_);
    }
    // Runs even when nothing is collected, so the label goes on easing toward its target while it
    // fades.
    wiring.animationController->AnimateDriftPoints(targetPosition_, currentDriftPoints_);
}

std::function<void()> DriftPointsController::FullyDeactivatedCallback() {
    // The fade may outlive this controller when the scene goes; the weak handle then skips it.
    return [self = Engine::Weak<DriftPointsController>(this)] {
        if (auto* controller = self.Get()) controller->OnFullyDeactivatedDrift();
    };
}

// Clears the combo but not the race total. The label's number then eases back toward zero while it
// is invisible.
void DriftPointsController::OnFullyDeactivatedDrift() {
    currentDriftPoints_ = 0;
    currentDriftPointsMultiplier_ = wiring.driftPointsSettings->MultiplierStartValue();
}

void DriftPointsController::HandleChangedAliveState(bool alive) {
    isAliveCarTarget_ = alive;
    if (alive) {
        currentDriftPointsMultiplier_ = wiring.driftPointsSettings->MultiplierStartValue();
        ResetLabelAtCar();
        return;
    }
    // Set directly, because HandleCollectingPointsCheck would start the slower normal fade. If the
    // label is already fading out, the call below changes nothing and that fade runs on at its own
    // pace.
    collectingDriftPoints_ = false;
    wiring.animationController->HandleChangedActivationState(false, FullyDeactivatedCallback(), true, 0.15f);
}

void DriftPointsController::OnLeaveGameplayChannel(GameFlow::LeaveGameplayStatus) {
    // Nothing sets this back to true, so scoring and label movement end for this controller. The
    // car is then treated as dead to get the quick fade.
    gameplayStateIsActive_ = false;
    HandleChangedAliveState(false);
}

// Replies with the race total, not the current combo; an unset handler is ignored.
void DriftPointsController::OnDriftPointsRequested(Engine::Delegate<void(int)> callback) {
    if (callback) callback(collectedDriftPoints_);
}

} // namespace Tarvio::Race
