/*
 * Runs the race clock from entry into the active state until gameplay is left. OnStateChanged()
 * takes the time limit from the current level and starts CountTime(), which raises the times each
 * frame and a loss when none is left. OnLeaveGameplayState() settles the best time and stops the
 * count; the times then stay in the fields for whoever asks through the end-time channel.
 */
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
    ListenWhileAlive(&StateMachineRunner::StateChanged, &TimerManager::OnStateChanged);
    ListenWhileAlive(wiring.leaveGameplayChannel, &TimerManager::OnLeaveGameplayState);
    ListenWhileAlive(wiring.sendLevelEndTimeDataChannel, &TimerManager::OnLevelEndTimeDataRequested);
}

void TimerManager::OnStateChanged(StateSO*, StateSO* to) {
    // Entering the active state a second time leaves the clock alone, since initialized_ is not
    // cleared again.
    if (to != wiring.activeState || initialized_) return;
    levelInformation_ = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
    if (!levelInformation_) {
        // Counting down from nothing would lose at once; a race without a level is not timed.
        Engine::Log::Warning("No current level: the race is not timed", this);
        return;
    }
    initialized_ = true;
    timeLeft_ = levelInformation_->maximumTimeToCompleteLevel;
    timeSinceLevelStart_ = 0.f;
    countingRoutine_ = StartRoutine(CountTime());
}

Engine::Routine TimerManager::CountTime() {
    while (true) {
        // Checked before the subtraction: with 0.01 s left and a 0.016 s frame, listeners get
        // -0.006 and the loss is raised on the next pass.
        if (timeLeft_ <= 0.f) {
            wiring.leaveGameplayChannel->Raise(GameFlow::LeaveGameplayStatus::Lose);
            co_return;
        }
        const float dt = Engine::Time::DeltaTime();
        timeSinceLevelStart_ += dt;
        timeLeft_ -= dt;
        timeDataUnit_.ResetData(timeLeft_, timeSinceLevelStart_);
        wiring.sendTimeInformationChannel->Raise(&timeDataUnit_);
        co_await Engine::NextFrame{};
    }
}

void TimerManager::OnLeaveGameplayState(GameFlow::LeaveGameplayStatus status) {
    const int levelIndex = GameFlow::GameDataManager::CurrentRaceLevelIndex();
    bool store = false;
    // An untimed race cannot set a record, as its clock still reads 0. With 40 stored, a win in
    // 42.5 keeps 40; with -10 stored, it writes 42.5.
    bestLevelTime_ =
        LevelBestTimes::Resolve(LevelBestTimes::Load(levelIndex), timeSinceLevelStart_,
                                initialized_ && status == GameFlow::LeaveGameplayStatus::Win, store);
    if (store) LevelBestTimes::Store(levelIndex, bestLevelTime_);
    StopRoutine(countingRoutine_);
    countingRoutine_ = {};
}

void TimerManager::OnLevelEndTimeDataRequested(Engine::Delegate<void(LevelEndTimeDataUnit)> callback) {
    if (callback) callback(LevelEndTimeDataUnit(timeSinceLevelStart_, bestLevelTime_));
}

} // namespace Tarvio::Race
