// A whole race simulated headless: sixty seconds of game time (3600 frames at 60 Hz) of the
// autopilot racing a three-lap level, with the whole game running (flow, car, prediction, drift
// points, timer, HUD). Set-up (boot, loading, the start tap) is not timed.
#include "Engine/UI/Canvas.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Tests/Game/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

bool InRace() {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    return state && state->Name() == "GameFlow/States/Gameplay";
}

// With `withInterface` false the HUD's canvases are switched off once the race runs, to show
// what the race itself costs beside the interface's layout and pointer dispatch.
void RunRace(benchmark::State& state, bool withInterface) {
    constexpr int RaceFrames = 60 * 60;
    int64_t racedFrames = 0;
    for (auto _ : state) {
        Testing::HeadlessGame game(7, Tarvio::Race::RaceAutopilot::Style::Play);
        for (int i = 0; i < 3600 && !InRace(); ++i)
            game.Frame();
        if (!InRace()) {
            state.SkipWithError("the race did not start");
            return;
        }
        if (!withInterface)
            for (auto* canvas : Engine::UI::Canvas::ActiveCanvases())
                canvas->SetEnabled(false);
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        for (; frames < RaceFrames && InRace(); ++frames)
            game.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        racedFrames += frames;
    }
    state.counters["race_frames"] =
        benchmark::Counter(static_cast<double>(racedFrames), benchmark::Counter::kAvgIterations);
}
void BM_SixtySecondRace(benchmark::State& state) {
    RunRace(state, true);
}
void BM_SixtySecondRaceWithoutInterface(benchmark::State& state) {
    RunRace(state, false);
}
BENCHMARK(BM_SixtySecondRace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SixtySecondRaceWithoutInterface)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
