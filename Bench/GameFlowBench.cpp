// The game flow's costs: the seeded level pick past the authored list, and booting the whole game
// headless from the boot scene to pre-game with its race scenes loaded.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Tests/Support/EngineReset.h"
#include "Tests/Support/GameBoot.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SeededLevelPick(benchmark::State& state) {
    Testing::ResetEngine();
    auto* list =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    int level = 9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list->GetLevelInformationIndex(level));
        // Walks the level from 9 up to 100000 and then back to 9, so consecutive picks get
        // different arguments.
        level = level < 100000 ? level + 1 : 9;
    }
}
BENCHMARK(BM_SeededLevelPick);

void BM_BootToPreGame(benchmark::State& state) {
    // Summed over all iterations; kAvgIterations divides the sum by the iteration count, which
    // gives frames per boot.
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Testing::ResetEngine();
        // The sink drops each message, so writing log text adds nothing to the timed boot.
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        state.ResumeTiming();
        Testing::BootGame();
        double realtime = 0.0;
        while (!Engine::SceneManager::IsSceneLoaded("Gameplay") && frames < 1000000) {
            realtime += 1.0 / 60.0;
            Engine::FrameLoop::Step(1.f / 60.f, realtime);
            ++frames;
        }
        // Tear-down is not timed. The timer must run again before the pass ends, because the next
        // pass opens with PauseTiming, which expects a running timer.
        state.PauseTiming();
        Engine::SceneManager::Reset();
        Testing::ResetGameFlow();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootToPreGame)->Unit(benchmark::kMicrosecond);

} // namespace
