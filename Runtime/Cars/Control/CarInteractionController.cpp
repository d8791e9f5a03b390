#include "Runtime/Cars/Control/CarInteractionController.h"

#include "Runtime/Cars/Car.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

namespace Tarvio::Cars {

void CarInteractionController::Awake() {
    if (attachedCar) {
        registeredCar = attachedCar;
        attachedCar->AddAliveStateHandler({this, &CarInteractionController::OnChangedCarAliveState});
    }
}

void CarInteractionController::Start() {
    levelInformation = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
}

void CarInteractionController::OnDestroy() {
    if (Car* car = registeredCar.Get())
        car->RemoveAliveStateHandler({this, &CarInteractionController::OnChangedCarAliveState});
}

void CarInteractionController::GotInteractionWith(Race::IFinishInteractable*) {
    if (!isAliveAttachedCar || isCarFinishedRace) return;
    ++loopsDoneCount;
    // Without a level the race is one lap.
    const int laps = levelInformation ? levelInformation->FinishCrossesCount() : 1;
    isCarFinishedRace = loopsDoneCount >= laps;
    if (!isCarFinishedRace) {
        if (crossedFinishLineChannel) crossedFinishLineChannel->Raise(loopsDoneCount + 1);
    } else if (leaveGameplayChannel) {
        leaveGameplayChannel->Raise(GameFlow::LeaveGameplayStatus::Win);
    }
}

} // namespace Tarvio::Cars
