// Turns the game's happenings into analytics events: a race start, its finish (won or lost, with
// the whole race seconds), a race left for the background (stored as a quit and sent at the next
// launch, before any other event), a race the player quits in play (sent as a quit at once), and
// a car unlocked. Counts every race start ever ("ALC").
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"

#include <functional>
#include <string>

namespace Tarvio::Services::Analytics {

class AnalyticsSender : public Engine::Component {
public:
    static constexpr const char* LevelCountKey = "ALC";
    static constexpr const char* GameQuitedKey = "AGQ";
    static constexpr const char* LevelTimeOnQuitKey = "ALTOQ";

    struct Wiring {
        Engine::Optional<GameFlow::GameFlowLevelsContainerSo*> gameFlowLevelsContainer = nullptr;
        Race::Channels::SendLevelEndTimeDataChannelSo* levelEndTimeDataChannel = nullptr;
        SOArchitecture::Channels::VoidChannelSO* startRaceChannel = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplayChannel = nullptr;
        SOArchitecture::Channels::VoidChannelSO* newCarUnlockedChannel = nullptr;
        // The analytics name of the car just collected (the car collection answers it).
        std::function<std::string()> currentCarAnalyticsName;
    } wiring;

    void Awake() override;

    int LevelCount() const { return levelCount_; }
    void SetLevelCount(int count);
    bool LevelWasStarted() const { return levelWasStarted_; }

    // "My Car 2" -> "my_car_2".
    static std::string AnalyticsSkinName(const std::string& carName);

private:
    void OnStartRace();
    void OnLeaveGameplay(GameFlow::LeaveGameplayStatus status);
    void OnGoToOffline();
    void OnNewCarUnlocked();
    void OnLevelEndTime(Race::LevelEndTimeDataUnit time);
    void RequestEndTime();
    void SendQuitEvent();
    void SendFinishEvent(GameFlow::LeaveGameplayStatus status, int seconds) const;
    void ClearStoredQuit();
    bool IsLevelRandom(int level) const;

    int levelCount_ = 0;
    int levelTimeOnQuit_ = 0;
    bool levelWasStarted_ = false;
    bool gameQuited_ = false;
    // The end-time answer being waited for is that of a race quit in play.
    bool quitInPlay_ = false;
    GameFlow::LeaveGameplayStatus currentLeaveStatus_ = GameFlow::LeaveGameplayStatus::Win;
};

} // namespace Tarvio::Services::Analytics
