// The car's side of the finish line: counts the crossings of a living car, announces each new
// lap and, at the last crossing, ends the race with a win.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/Control/IVehicleInteractable.h"

namespace Tarvio::GameFlow {
class GameFlowLevelSo;
namespace Channels {
class LeaveGameplayChannelSo;
}
} // namespace Tarvio::GameFlow

namespace Tarvio::Cars {

class Car;

class CarInteractionController : public Engine::Component, public IVehicleInteractable {
public:
    struct Wiring {
        Car* attachedCar = nullptr;
        SOArchitecture::BaseValueChannel<int>* crossedFinishLineChannel = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplayChannel = nullptr;
    };
    Wiring wiring;

    void GotInteractionWith(Race::IFinishInteractable* finishObject) override;
    void OnChangedCarAliveState(bool isAlive) { isAliveAttachedCar_ = isAlive; }

    // Read from the levels manager before the first frame.
    void SetLevelInformation(GameFlow::GameFlowLevelSo* level) { levelInformation_ = level; }
    int LoopsDoneCount() const { return loopsDoneCount_; }
    bool IsCarFinishedRace() const { return isCarFinishedRace_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Weak<Car> registeredCar_;
    GameFlow::GameFlowLevelSo* levelInformation_ = nullptr;
    int loopsDoneCount_ = 0;
    bool isAliveAttachedCar_ = true;
    bool isCarFinishedRace_ = false;
};

} // namespace Tarvio::Cars
