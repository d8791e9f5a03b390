/*
 * Installs the autopilot with a callback that prints each race's record and can end the
 * application after enough races.
 */
#include "Runtime/Race/Autopilot/AutoplayRun.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Platform/Application.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/Race/Autopilot/RaceAutopilot.h"

#include <cstdio>

namespace Tarvio::Race {

void InstallAutoplayRun(bool quitWhenDone, int lastLevel) {
    auto* levels =
        Engine::AssetDatabase::TryLoad<GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    // A positive lastLevel overrides the size of the level list; with neither, one level is
    // assumed.
    const int levelCount = lastLevel > 0 ? lastLevel : levels ? static_cast<int>(levels->levels.size()) : 1;
    RaceAutopilot::Options options;
    // The lambda is mutable because its own race count must persist between calls.
    options.onRace = [quitWhenDone, levelCount, races = 0](const RaceRecord& record) mutable {
        std::printf("autoplay: %s\n", record.Describe().c_str());
        std::fflush(stdout);
        ++races;
        const bool lastWon =
            record.result == GameFlow::LeaveGameplayStatus::Win && record.level >= levelCount;
        // With 5 levels, quits on winning level 5 or after 15 races, so repeated losses cannot run
        // forever.
        if (quitWhenDone && (lastWon || races >= 3 * levelCount)) Engine::Application::Quit();
    };
    RaceAutopilot::Install(std::move(options));
}

} // namespace Tarvio::Race
