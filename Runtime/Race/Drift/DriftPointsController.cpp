#include "Runtime/Race/Drift/DriftPointsController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/Race/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"
#include "Runtime/Race/Drift/IVehicleDriftProvider.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"

namespace Tarvio::Race {

using Engine::Vector3;

int DriftPointsController::GetCollectedDriftPoints() {
    if (auto* live = lastCreated_.Get()) return live->collectedDriftPoints;
    return lastCollectedDriftPoints_;
}

void DriftPointsController::Awake() {
    lastCreated_ = this;
    lastCollectedDriftPoints_ = 0;
    if (driftPointsSettings) currentDriftPointsMultiplier = driftPointsSettings->MultiplierStartValue();
    if (animationController) animationController->InitializeController(driftPointsSettings);
    if (sendDriftProviderChannel)
        sendDriftProviderChannel->Register(this, &DriftPointsController::ConnectDriftProvider);
    if (sendDriftPointsChannel)
        sendDriftPointsChannel->Register(this, &DriftPointsController::OnDriftPointsRequested);
    if (leaveGameplayChannel)
        leaveGameplayChannel->Register(this, &DriftPointsController::OnLeaveGameplayChannel);
    if (playerTouchAccelerationChannel)
        playerTouchAccelerationChannel->Register(this, &DriftPointsController::OnSendPlayerAccelerationState);
}

void DriftPointsController::OnDestroy() {
    if (lastCreated_.Get() == this) lastCollectedDriftPoints_ = collectedDriftPoints;
    DisconnectDriftProvider();
    if (sendDriftProviderChannel)
        sendDriftProviderChannel->Unregister(this, &DriftPointsController::ConnectDriftProvider);
    if (sendDriftPointsChannel)
        sendDriftPointsChannel->Unregister(this, &DriftPointsController::OnDriftPointsRequested);
    if (leaveGameplayChannel)
        leaveGameplayChannel->Unregister(this, &DriftPointsController::OnLeaveGameplayChannel);
    if (playerTouchAccelerationChannel)
        playerTouchAccelerationChannel->Unregister(this,
                                                   &DriftPointsController::OnSendPlayerAccelerationState);
}

void DriftPointsController::DisconnectDriftProvider() {
    if (!vehicleDriftProvider) return;
    if (auto* car = vehicleDriftProvider->VehicleTarget())
        car->RemoveAliveStateHandler({this, &DriftPointsController::HandleChangedAliveState});
    vehicleDriftProvider->UnregisterCarDriftObserver(
        {this, &DriftPointsController::HandleSendProviderDriftInformation});
    vehicleDriftProvider = nullptr;
}

void DriftPointsController::ConnectDriftProvider(IVehicleDriftProvider* provider) {
    DisconnectDriftProvider();
    vehicleDriftProvider = provider;
    if (!provider) return;
    provider->RegisterCarDriftObserver({this, &DriftPointsController::HandleSendProviderDriftInformation});
    if (auto* car = provider->VehicleTarget())
        car->AddAliveStateHandler({this, &DriftPointsController::HandleChangedAliveState});
    isAliveCarTarget = true;
    ResetLabelAtCar();
    if (driftPointsSettings) currentDriftPointsMultiplier = driftPointsSettings->MultiplierStartValue();
}

void DriftPointsController::ResetLabelAtCar() {
    if (!animationController || !vehicleDriftProvider || !vehicleDriftProvider->VehicleTarget()) return;
    animationController->ResetDriftPoints(vehicleDriftProvider->VehicleTarget()->GetTransform()->Position(),
                                          0.f);
}

void DriftPointsController::HandleSendProviderDriftInformation(DriftInformation info) {
    if (!isAliveCarTarget || !vehicleDriftProvider) return;
    Cars::Car* car = vehicleDriftProvider->VehicleTarget();
    if (!car) return;
    targetPosition = car->GetTransform()->Position() +
                     Vector3::Cross(info.MoveUpDir(), info.MoveForwardDir()) * DriftPointsPosOffset +
                     Vector3::Up() * VerticalPointsPosOffset;
    const float minAngle = driftPointsSettings ? driftPointsSettings->MinRegisteredDriftAngle() : 0.f;
    const float minSpeed = driftVisualSettings ? driftVisualSettings->MinDriftSpeed() : 0.f;
    const bool must =
        info.DriftDeltaAngle() >= minAngle && car->GetMovementSpeed() >= minSpeed && playerAccelerationState;
    HandleCollectingPointsCheck(must);
}

void DriftPointsController::OnSendPlayerAccelerationState(bool accelerate) {
    playerAccelerationState = accelerate;
    HandleCollectingPointsCheck(accelerate);
}

void DriftPointsController::HandleCollectingPointsCheck(bool must) {
    if (animationController) {
        if (collectingDriftPoints && !must)
            animationController->HandleChangedActivationState(false, FullyDeactivatedCallback());
        else if (!collectingDriftPoints && must)
            animationController->HandleChangedActivationState(true, nullptr);
    }
    collectingDriftPoints = must;
}

void DriftPointsController::FixedUpdate() {
    if (!gameplayStateIsActive || !driftPointsSettings) return;
    if (collectingDriftPoints) {
        const float dt = Engine::Time::DeltaTime();
        currentDriftPointsMultiplier += driftPointsSettings->MultiplierGrowingSpeed() * dt;
        const int gain = static_cast<int>(currentDriftPointsMultiplier *
                                          driftPointsSettings->PointsPerSecondDefaultValue() * dt);
        collectedDriftPoints += gain;
        currentDriftPoints += gain;
        if (displayUserDriftPointsChannel) displayUserDriftPointsChannel->Raise(collectedDriftPoints);
    }
    if (animationController) animationController->AnimateDriftPoints(targetPosition, currentDriftPoints);
}

std::function<void()> DriftPointsController::FullyDeactivatedCallback() {
    // The fade may outlive this controller when the scene goes; the weak handle then skips it.
    return [self = Engine::Weak<DriftPointsController>(this)] {
        if (auto* controller = self.Get()) controller->OnFullyDeactivatedDrift();
    };
}

void DriftPointsController::OnFullyDeactivatedDrift() {
    currentDriftPoints = 0;
    if (driftPointsSettings) currentDriftPointsMultiplier = driftPointsSettings->MultiplierStartValue();
}

void DriftPointsController::HandleChangedAliveState(bool alive) {
    isAliveCarTarget = alive;
    if (alive) {
        if (driftPointsSettings) currentDriftPointsMultiplier = driftPointsSettings->MultiplierStartValue();
        ResetLabelAtCar();
        return;
    }
    collectingDriftPoints = false;
    if (animationController)
        animationController->HandleChangedActivationState(false, FullyDeactivatedCallback(), true, 0.15f);
}

void DriftPointsController::OnLeaveGameplayChannel(GameFlow::LeaveGameplayStatus) {
    gameplayStateIsActive = false;
    HandleChangedAliveState(false);
}

void DriftPointsController::OnDriftPointsRequested(Engine::Delegate<void(int)> callback) {
    if (callback) callback(collectedDriftPoints);
}

} // namespace Tarvio::Race
