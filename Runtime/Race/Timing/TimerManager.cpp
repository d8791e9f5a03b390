#include "Runtime/Race/Timing/TimerManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/Race/Timing/LevelBestTimes.h"

namespace Tarvio::Race {

using SOArchitecture::StateMachine::StateMachineRunner;
using SOArchitecture::StateMachine::StateSO;

void TimerManager::Awake() {
    StateMachineRunner::StateChanged.Add({this, &TimerManager::OnStateChanged});
    if (leaveGameplayChannel) leaveGameplayChannel->Register(this, &TimerManager::OnLeaveGameplayState);
    if (sendLevelEndTimeDataChannel)
        sendLevelEndTimeDataChannel->Register(this, &TimerManager::OnLevelEndTimeDataRequested);
}

void TimerManager::OnDestroy() {
    StateMachineRunner::StateChanged.Remove({this, &TimerManager::OnStateChanged});
    if (leaveGameplayChannel) leaveGameplayChannel->Unregister(this, &TimerManager::OnLeaveGameplayState);
    if (sendLevelEndTimeDataChannel)
        sendLevelEndTimeDataChannel->Unregister(this, &TimerManager::OnLevelEndTimeDataRequested);
}

void TimerManager::OnStateChanged(StateSO*, StateSO* to) {
    if (to != activeState || initialized) return;
    levelInformation = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
    if (!levelInformation) {
        // Counting down from nothing would lose at once; a race without a level is not timed.
        Engine::Log::Warning("No current level: the race is not timed", this);
        return;
    }
    initialized = true;
    timeLeft = levelInformation->maximumTimeToCompleteLevel;
    timeSinceLevelStart = 0.f;
    countingRoutine = StartRoutine(CountTime());
}

Engine::Routine TimerManager::CountTime() {
    while (true) {
        if (timeLeft <= 0.f) {
            if (leaveGameplayChannel) leaveGameplayChannel->Raise(GameFlow::LeaveGameplayStatus::Lose);
            co_return;
        }
        const float dt = Engine::Time::DeltaTime();
        timeSinceLevelStart += dt;
        timeLeft -= dt;
        timeDataUnit.ResetData(timeLeft, timeSinceLevelStart);
        if (sendTimeInformationChannel) sendTimeInformationChannel->Raise(&timeDataUnit);
        co_await Engine::NextFrame{};
    }
}

void TimerManager::OnLeaveGameplayState(GameFlow::LeaveGameplayStatus status) {
    const int levelIndex = GameFlow::GameDataManager::CurrentRaceLevelIndex();
    bool store = false;
    bestLevelTime =
        LevelBestTimes::Resolve(LevelBestTimes::Load(levelIndex), timeSinceLevelStart,
                                initialized && status == GameFlow::LeaveGameplayStatus::Win, store);
    if (store) LevelBestTimes::Store(levelIndex, bestLevelTime);
    StopRoutine(countingRoutine);
    countingRoutine = {};
}

void TimerManager::OnLevelEndTimeDataRequested(Engine::Delegate<void(LevelEndTimeDataUnit)> callback) {
    if (callback) callback(LevelEndTimeDataUnit(timeSinceLevelStart, bestLevelTime));
}

} // namespace Tarvio::Race
