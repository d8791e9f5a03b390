// The level timer: starts when the game enters the gameplay state, counts the race time and the
// time left once per frame, loses the level one frame after the time has run out, keeps the
// best winning time per level and answers the result screens' request for the times.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"
#include "Runtime/Race/Timing/LevelEndTimeDataUnit.h"
#include "Runtime/Race/Timing/LevelTimeDataUnit.h"

namespace SOArchitecture::StateMachine {
class StateSO;
}
namespace Tarvio::GameFlow {
class GameFlowLevelSo;
}
namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}
namespace Tarvio::Race::Channels {
class SendLevelEndTimeDataChannelSo;
class SendTimeInformationChannelSo;
} // namespace Tarvio::Race::Channels

namespace Tarvio::Race {

class TimerManager : public Engine::Component {
public:
    void Awake() override;

    float TimeLeft() const { return timeLeft_; }
    float TimeSinceLevelStart() const { return timeSinceLevelStart_; }
    float BestLevelTime() const { return bestLevelTime_; }
    bool Initialized() const { return initialized_; }

    struct Wiring {
        SOArchitecture::StateMachine::StateSO* activeState = nullptr;
        Channels::SendLevelEndTimeDataChannelSo* sendLevelEndTimeDataChannel = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplayChannel = nullptr;
        Channels::SendTimeInformationChannelSo* sendTimeInformationChannel = nullptr;
    };
    Wiring wiring;

private:
    void OnStateChanged(SOArchitecture::StateMachine::StateSO* from,
                        SOArchitecture::StateMachine::StateSO* to);
    void OnLeaveGameplayState(GameFlow::LeaveGameplayStatus status);
    void OnLevelEndTimeDataRequested(Engine::Delegate<void(LevelEndTimeDataUnit)> callback);
    Engine::Routine CountTime();

    GameFlow::GameFlowLevelSo* levelInformation_ = nullptr;
    bool initialized_ = false;
    float timeLeft_ = 0.f;
    float timeSinceLevelStart_ = 0.f;
    float bestLevelTime_ = -10.f;
    Engine::RoutineHandle countingRoutine_;
    LevelTimeDataUnit timeDataUnit_;
};

} // namespace Tarvio::Race
