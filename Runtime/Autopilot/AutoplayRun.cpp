/*
 * Sets up an unattended session on top of RaceAutopilot. A frame hook counts interstitials while
 * the onRace callback prints each race, notes the time left after wins and decides when to quit.
 * Both share one Session, kept alive by the shared pointers they capture after the install
 * function has returned.
 */
#include "Runtime/Autopilot/AutoplayRun.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Platform/Application.h"
#include "Engine/Services/AdsMediation.h"
#include "Runtime/Autopilot/RaceAutopilot.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"

#include <cstdio>
#include <memory>
#include <string>

namespace Tarvio::Race {

namespace {

// What the closing lines tell: each won level's share of its time limit left over, and how many
// race ends an interstitial followed.
struct Session {
    int races = 0;
    int interstitials = 0;
    bool interstitialOpen = false;
    std::string margins;
};

// Runs every frame, so it counts only the change from not open to open: an interstitial open for
// 200 frames adds one.
void CountInterstitials(Session& session) {
    const auto& open = Engine::Services::AdsMediation::OpenAd();
    const bool interstitial = open && open->format == Engine::Services::AdFormat::Interstitial;
    if (interstitial && !session.interstitialOpen) ++session.interstitials;
    session.interstitialOpen = interstitial;
}

void PrintSummary(const Session& session) {
    std::printf("autoplay: time left at each win (share of the limit):%s\n", session.margins.c_str());
    std::printf("autoplay: %d race ends, %d followed by an interstitial\n", session.races,
                session.interstitials);
    std::fflush(stdout);
}

} // namespace

void InstallAutoplayRun(bool quitWhenDone, int lastLevel) {
    auto* levels =
        Engine::AssetDatabase::TryLoad<GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    // A positive lastLevel wins over the size of the authored list; without either, the run counts
    // as one level long.
    const int levelCount = lastLevel > 0 ? lastLevel : levels ? static_cast<int>(levels->levels.size()) : 1;
    auto session = std::make_shared<Session>();
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterUpdate, [session] { CountInterstitials(*session); });
    RaceAutopilot::Options options;
    options.onRace = [quitWhenDone, levelCount, levels, session](const RaceRecord& record) {
        std::printf("autoplay: %s\n", record.Describe().c_str());
        std::fflush(stdout);
        ++session->races;
        const GameFlow::GameFlowLevelSo* entry =
            levels ? levels->GetLevelInformationByIndex(GameFlow::GameDataManager::CurrentRaceLevelIndex())
                   : nullptr;
        const bool won = record.result == GameFlow::LeaveGameplayStatus::Win;
        // Losses, levels without an entry and levels without a time limit add no margin, which
        // also keeps the division below away from zero.
        if (won && entry && entry->maximumTimeToCompleteLevel > 0.f) {
            char margin[48];
            // Winning level 3 in 45 s of a 60 s limit appends " 3 25.0 %".
            std::snprintf(margin, sizeof margin, " %d %.1f %%", record.level,
                          100.f * (1.f - record.raceTime / entry->maximumTimeToCompleteLevel));
            session->margins += margin;
        }
        const bool lastWon = won && record.level >= levelCount;
        // With 5 levels the run ends on a win at level 5 or above, or after 15 races whatever
        // their results.
        if (quitWhenDone && (lastWon || session->races >= 3 * levelCount)) {
            // Printed only on this path; a run without quitWhenDone gives just its line per race.
            PrintSummary(*session);
            Engine::Application::Quit();
        }
    };
    RaceAutopilot::Install(std::move(options));
}

} // namespace Tarvio::Race
