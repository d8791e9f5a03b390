// The renderer's cost on a real level with no window system: the game plays level 7 headless
// with the autopilot while every frame is also drawn, interface included, into an offscreen
// target and finished with glFinish. The camera follows the car, and with the fixed seed and
// frame delta its path is the same on every run. Reported per frame (ms): the drawing (the
// frame loop's render phase up to glFinish) and the whole frame, each as median, p90, p99 and
// max; arguments are the target's width and height and the render scale in percent. With
// FLYTHROUGH_SHOTS=DIR set, frame 300 of each run is also written to DIR as a PNG, the same
// frame on every build, to compare the pictures. The
// software rasteriser gets the game's own thread choice unless LP_NUM_THREADS is set. Skipped
// when no GL context can be made.
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/FrameStats.h"
#include "Engine/Core/RasterizerThreads.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/UiSystem.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Tests/Game/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Gpu {
    std::unique_ptr<Engine::OffscreenContext> context;
    std::string error;
};

Gpu& SharedGpu() {
    static Gpu* gpu = [] {
        auto* g = new Gpu();
        Engine::ChooseSoftwareRasterizerThreads();
        g->context = Engine::OffscreenContext::Create(g->error);
        if (g->context && !Engine::Renderer::Initialize()) {
            g->error = "the renderer does not start";
            g->context.reset();
        }
        return g;
    }();
    return *gpu;
}

bool InRace() {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    return state && state->Name() == "GameFlow/States/Gameplay";
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(benchmark::State& state, const char* name, const std::vector<float>& times) {
    const auto s = Engine::FrameStats::Summarize(times);
    const std::string prefix(name);
    state.counters[prefix + "_median"] = s.median;
    state.counters[prefix + "_p90"] = s.p90;
    state.counters[prefix + "_p99"] = s.p99;
    state.counters[prefix + "_max"] = s.max;
}

void BM_LevelFlythrough(benchmark::State& state) {
    Gpu& gpu = SharedGpu();
    if (!gpu.context) return state.SkipWithError(gpu.error.c_str());
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    // Fifteen seconds of racing; FLYTHROUGH_FRAMES shortens the run, e.g. under an instruction counter.
    const char* framesSetting = std::getenv("FLYTHROUGH_FRAMES");
    const int Frames = framesSetting ? std::clamp(std::atoi(framesSetting), 1, 900) : 900;
    Engine::RenderTarget target;
    std::string error;
    // Below full size without a depth buffer, as the game opens its window for a render scale.
    if (!target.Create(width, height, error, state.range(2) >= 100))
        return state.SkipWithError(error.c_str());

    std::vector<float> draw, frame;
    for (auto _ : state) {
        Testing::HeadlessGame game(7, Tarvio::Race::RaceAutopilot::Style::Play);
        for (int i = 0; i < 3600 && !InRace(); ++i)
            game.Frame();
        if (!InRace()) return state.SkipWithError("the race did not start");
        // Drawing from here on, into the target at its size: the scene, the interface over it
        // and the fade, as a window's frame hooks draw them (the game's other hooks stay).
        Engine::DrawnFrames::Set(true);
        Engine::Renderer::InstallFrameHook();
        const int prepass = Engine::Renderer::AddScenePrepass([] { Engine::UI::UiSystem::Prepare(); });
        const int overlay = Engine::Renderer::AddOverlayPass([] { Engine::UI::UiSystem::Render(); });
        Engine::Renderer::InstallFadeHook();
        Engine::Renderer::SetRenderScale(static_cast<int>(state.range(2)));
        Engine::Screen::SetSize(width, height);
        Clock::time_point drawStart, drawEnd;
        Engine::FrameLoop::AddHook(Engine::FramePhase::AfterLateUpdate, [&] { drawStart = Clock::now(); });
        Engine::FrameLoop::AddHook(Engine::FramePhase::Render, [&] {
            glFinish();
            drawEnd = Clock::now();
        });
        target.Bind();
        double total = 0.0;
        for (int i = 0; i < Frames && InRace(); ++i) {
            const auto start = Clock::now();
            game.Frame();
            const auto end = Clock::now();
            draw.push_back(static_cast<float>(Ms(drawEnd - drawStart)));
            frame.push_back(static_cast<float>(Ms(end - start)));
            if (const char* dir = std::getenv("FLYTHROUGH_SHOTS"); dir && i == 300)
                target.SavePng(std::string(dir) + "/flythrough-" + std::to_string(width) + "x" +
                               std::to_string(height) + "-" + std::to_string(state.range(2)) + ".png");
            total += Ms(end - start);
        }
        Engine::RenderTarget::Unbind();
        Engine::Renderer::RemoveOverlayPass(overlay);
        Engine::Renderer::RemoveScenePrepass(prepass);
        state.SetIterationTime(total / 1000.0);
    }
    Engine::Renderer::SetRenderScale(100);
    Engine::Screen::SetSize(1280, 720);
    Report(state, "draw", draw);
    Report(state, "frame", frame);
    state.counters["frames"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_LevelFlythrough)
    ->Args({1280, 720, 100})
    ->Args({1920, 1080, 100})
    ->Args({1920, 1080, 70})
    ->Args({1920, 1080, 50})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
