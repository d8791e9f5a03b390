#include "Runtime/Services/Analytics/AnalyticsSender.h"

#include "Engine/Core/Log.h"
#include "Runtime/Framework/Offline/OfflineManager.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Runtime/Services/Analytics/GameAnalyticsEvents.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Tarvio::Services::Analytics {

using Corvex::Scripts::Systems::SaveManager;
using Corvex::Scripts::Systems::Analytics::AnalyticsManager;
using Corvex::Scripts::Systems::Offline::OfflineManager;
using GameFlow::LeaveGameplayStatus;

namespace {
// The status's name in lower case ("win", "lose", "quit").
std::string StatusName(LeaveGameplayStatus status) {
    std::string name = GameFlow::LeaveGameplayStatusName(status);
    // tolower is undefined for negative char values, hence the cast to unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Whole seconds, truncated toward zero; a time that is not a number counts as 0.
int WholeSeconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    // The clamp keeps the value within int, as converting a float beyond that range is undefined;
    // 83.9 gives 83 and 1e12 gives 2000000000.
    return static_cast<int>(std::clamp(seconds, -2.0e9f, 2.0e9f));
}
} // namespace

std::string AnalyticsSender::AnalyticsSkinName(const std::string& carName) {
    std::string name = carName;
    for (char& c : name)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void AnalyticsSender::SetLevelCount(int count) {
    levelCount_ = count;
    SaveManager::Save(LevelCountKey, count);
}

void AnalyticsSender::Awake() {
    SetLevelCount(SaveManager::LoadInRange(LevelCountKey, 0, 0, std::numeric_limits<int>::max()));
    if (SaveManager::Load(GameQuitedKey, false)) {
        currentLeaveStatus_ = LeaveGameplayStatus::Quit;
        SendQuitEvent();
        SaveManager::Save(GameQuitedKey, false);
    }
    ListenWhileAlive(wiring.startRaceChannel, &AnalyticsSender::OnStartRace);
    ListenWhileAlive(wiring.leaveGameplayChannel, &AnalyticsSender::OnLeaveGameplay);
    ListenWhileAlive(wiring.newCarUnlockedChannel, &AnalyticsSender::OnNewCarUnlocked);
    ListenWhileAlive(&OfflineManager::onGoToOffline, &AnalyticsSender::OnGoToOffline);
}

bool AnalyticsSender::IsLevelRandom(int level) const {
    // Without a levels container every level is reported as not random.
    return wiring.gameFlowLevelsContainer && wiring.gameFlowLevelsContainer->IsLevelRandom(level);
}

void AnalyticsSender::OnStartRace() {
    // A count at the top of the int range stays there.
    SetLevelCount(levelCount_ < std::numeric_limits<int>::max() ? levelCount_ + 1 : levelCount_);
    levelWasStarted_ = true;
    LevelStartEvent e;
    e.LevelNumber = GameFlow::GameDataManager::CurrentLevel();
    e.LevelCount = levelCount_;
    e.LevelRandom = IsLevelRandom(e.LevelNumber);
    AnalyticsManager::SendEvent(e);
}

void AnalyticsSender::OnLeaveGameplay(LeaveGameplayStatus status) {
    currentLeaveStatus_ = status;
    // A race the player leaves in play (the pause's restart or its way to the start screen) ends
    // here and now: it is reported at once, not left for the next launch.
    quitInPlay_ = status == LeaveGameplayStatus::Quit;
    RequestEndTime();
    quitInPlay_ = false;
    levelWasStarted_ = false;
}

void AnalyticsSender::OnGoToOffline() {
    // Leaving outside a race stores nothing. The flag stays set afterwards, so another departure
    // in the same race overwrites the stored time.
    if (!levelWasStarted_) return;
    currentLeaveStatus_ = LeaveGameplayStatus::Quit;
    RequestEndTime();
}

void AnalyticsSender::SendFinishEvent(LeaveGameplayStatus status, int seconds) const {
    LevelFinishEvent e;
    e.LevelCount = levelCount_;
    e.LevelNumber = GameFlow::GameDataManager::CurrentLevel();
    e.LevelRandom = IsLevelRandom(e.LevelNumber);
    e.Result = StatusName(status);
    e.Time = seconds;
    AnalyticsManager::SendEvent(e);
}

void AnalyticsSender::ClearStoredQuit() {
    if (!gameQuited_) return;
    gameQuited_ = false;
    SaveManager::Save(GameQuitedKey, false);
}

void AnalyticsSender::RequestEndTime() {
    wiring.levelEndTimeDataChannel->Raise(
        Engine::Delegate<void(Race::LevelEndTimeDataUnit)>(this, &AnalyticsSender::OnLevelEndTime));
}

void AnalyticsSender::OnLevelEndTime(Race::LevelEndTimeDataUnit time) {
    const int seconds = WholeSeconds(time.TimeSinceLevelStart());
    switch (currentLeaveStatus_) {
    case LeaveGameplayStatus::Win:
    case LeaveGameplayStatus::Lose:
        SendFinishEvent(currentLeaveStatus_, seconds);
        // The player left during this race and came back to finish it: the race has its result,
        // so the quit stored for it is no longer to be reported at the next launch.
        ClearStoredQuit();
        break;
    case LeaveGameplayStatus::Quit:
        if (quitInPlay_) {
            // Once: a quit stored when the window lost the focus during this race goes with it.
            SendFinishEvent(LeaveGameplayStatus::Quit, seconds);
            ClearStoredQuit();
            break;
        }
        levelTimeOnQuit_ = seconds;
        gameQuited_ = true;
        SaveManager::Save(LevelTimeOnQuitKey, seconds);
        SaveManager::Save(GameQuitedKey, true);
        break;
    case LeaveGameplayStatus::LeaveToMenu:
        break;
    }
}

void AnalyticsSender::SendQuitEvent() {
    levelTimeOnQuit_ = SaveManager::LoadInRange(LevelTimeOnQuitKey, 0, 0, std::numeric_limits<int>::max());
    SendFinishEvent(LeaveGameplayStatus::Quit, levelTimeOnQuit_);
}

void AnalyticsSender::OnNewCarUnlocked() {
    // Calling an empty std::function would throw.
    if (!wiring.currentCarAnalyticsName) {
        Engine::Log::Warning("Analytics: a car was unlocked but no current car is known; no skin_unlock sent",
                             this);
        return;
    }
    SkinUnlockEvent e;
    e.SkinType = "car";
    e.SkinName = AnalyticsSkinName(wiring.currentCarAnalyticsName());
    e.UnlockType = "specific_ads";
    AnalyticsManager::SendEvent(e);
}

} // namespace Tarvio::Services::Analytics
