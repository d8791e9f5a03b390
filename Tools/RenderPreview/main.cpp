// render-preview: draws the showcase race scene and writes it as a PNG, with frame times.
//     render-preview OUT.png [--size 1280x720] [--time SECONDS] [--frames N] [--props N] [--car NAME]
//                            [--window]
// Offscreen (the default, no display needed where the driver offers surfaceless EGL) it simulates
// up to --time and times the renderer alone over the last --frames frames. With --window it plays
// the run in a real window at 60 frames a second for --time seconds, shoots the last frame and
// prints the application's own frame statistics.
#include "Showcase.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/EngineSystems.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/Models.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string out;
    int width = 1280, height = 720, frames = 90, props = 400;
    float time = 6.3f;
    std::string car = "car_sport";
    bool window = false;
};

void PrintStats(const Options& o, int objects) {
    const Engine::RenderStats stats = Engine::Renderer::Stats();
    std::printf(
        "%s: %dx%d, %d objects, %d renderers drawn in %d draw calls (%d static batches), %d triangles\n",
        o.out.c_str(), o.width, o.height, objects, stats.renderersDrawn, stats.drawCalls, stats.staticBatches,
        stats.triangles);
}

int RunOffscreen(const Options& o) {
    std::string error;
    auto context = Engine::OffscreenContext::Create(error);
    Engine::RenderTarget target;
    if (!context || !Engine::Renderer::Initialize() || !target.Create(o.width, o.height, error)) {
        std::fprintf(stderr, "render-preview: %s\n", error.c_str());
        return 1;
    }
    RenderPreview::Showcase scene(o.props, o.car);
    // Simulate the run up to `time` at 60 frames a second, drawing the last `frames` frames.
    const float dt = 1.f / 60.f;
    const int total = std::max(static_cast<int>(o.time / dt), o.frames + 1);
    std::vector<double> ms;
    double realtime = 0.0;
    for (int f = 0; f < total; ++f) {
        scene.Place(o.time - static_cast<float>(total - 1 - f) * dt);
        realtime += dt;
        Engine::FrameLoop::Step(dt, realtime);
        if (f < total - o.frames - 1) continue;
        target.Bind();
        const auto start = std::chrono::steady_clock::now();
        Engine::Renderer::RenderFrame(o.width, o.height);
        glFinish();
        // The first frame drawn bakes the static batches and uploads every mesh: not timed.
        if (f > total - o.frames - 1)
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!target.SavePng(o.out)) {
        std::fprintf(stderr, "render-preview: cannot write %s\n", o.out.c_str());
        return 1;
    }
    PrintStats(o, scene.ObjectCount());
    std::sort(ms.begin(), ms.end());
    std::printf("draw time over %zu frames: median %.2f ms, p99 %.2f ms\n", ms.size(), ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]);
    // Tear the scene down before the engine's own statics go at exit.
    Engine::SceneManager::Reset();
    Engine::Renderer::Shutdown();
    return 0;
}

// Moves the showcase along its run on game time.
class Driver : public Engine::Component {
public:
    explicit Driver(RenderPreview::Showcase* scene) : scene_(scene) {}
    void Update() override { scene_->Place(static_cast<float>(Engine::Time::TimeSinceStart())); }

private:
    RenderPreview::Showcase* scene_;
};

int RunWindow(const Options& o) {
    Engine::ApplicationConfig config;
    config.title = "Tarvio Drift - render preview";
    config.width = o.width;
    config.height = o.height;
    config.maxFrames = static_cast<int64_t>(o.time * 60.f);
    config.screenshotPath = o.out;
    config.screenshotFrame = config.maxFrames - 1;
    config.printFrameStats = true;
    Engine::Application app(config);
    if (!app.Open()) return 1;
    Engine::InstallSystems({.graphics = true});
    auto scene = std::make_unique<RenderPreview::Showcase>(o.props, o.car);
    Engine::GameObject::Create("Driver")->AddComponent<Driver>(scene.get());
    const int status = app.Run();
    PrintStats(o, scene->ObjectCount());
    Engine::ShutdownSystems();
    Engine::SceneManager::Reset();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-preview OUT.png [--size WxH] [--time S] [--frames N] [--props N] "
                             "[--car NAME] [--window]\n");
        return 2;
    }
    Options o;
    o.out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--window"))
            o.window = true;
        else if (hasValue && !std::strcmp(argv[i], "--size"))
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (hasValue && !std::strcmp(argv[i], "--time"))
            o.time = std::stof(argv[++i]);
        else if (hasValue && !std::strcmp(argv[i], "--frames"))
            o.frames = std::max(1, std::stoi(argv[++i]));
        else if (hasValue && !std::strcmp(argv[i], "--props"))
            o.props = std::stoi(argv[++i]);
        else if (hasValue && !std::strcmp(argv[i], "--car"))
            o.car = argv[++i];
        else {
            std::fprintf(stderr, "render-preview: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (!Engine::Models::Get(o.car)) {
        std::fprintf(stderr, "render-preview: no car model \"%s\"\n", o.car.c_str());
        return 1;
    }
    return o.window ? RunWindow(o) : RunOffscreen(o);
}
