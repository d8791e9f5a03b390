/*
 * Keeps the lap count between finish line contacts and turns it into either a new lap's number or
 * the end of the race.
 */
#include "Runtime/Cars/Control/CarInteractionController.h"

#include "Runtime/Cars/Car.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

namespace Tarvio::Cars {

void CarInteractionController::Awake() {
    if (wiring.attachedCar) {
        registeredCar_ = wiring.attachedCar;
        wiring.attachedCar->AddAliveStateHandler({this, &CarInteractionController::OnChangedCarAliveState});
    }
}

void CarInteractionController::Start() {
    levelInformation_ = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
}

void CarInteractionController::OnDestroy() {
    if (Car* car = registeredCar_.Get())
        car->RemoveAliveStateHandler({this, &CarInteractionController::OnChangedCarAliveState});
}

// Contacts while the car is off the road or after the win change nothing, so the win is raised
// once. With three laps, the first crossing announces lap 2, the second lap 3, and the third
// raises the win without announcing a lap.
void CarInteractionController::GotInteractionWith(Race::IFinishInteractable*) {
    if (!isAliveAttachedCar_ || isCarFinishedRace_) return;
    ++loopsDoneCount_;
    // Without a level the race is one lap.
    const int laps = levelInformation_ ? levelInformation_->FinishCrossesCount() : 1;
    isCarFinishedRace_ = loopsDoneCount_ >= laps;
    if (!isCarFinishedRace_) {
        wiring.crossedFinishLineChannel->Raise(loopsDoneCount_ + 1);
    } else {
        wiring.leaveGameplayChannel->Raise(GameFlow::LeaveGameplayStatus::Win);
    }
}

} // namespace Tarvio::Cars
