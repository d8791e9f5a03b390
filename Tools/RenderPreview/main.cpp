// render-preview: draws the showcase race scene offscreen, writes it as a PNG and prints how long
// each frame took to draw. Runs without a display when the driver offers surfaceless EGL.
//     render-preview OUT.png [--size 1280x720] [--time SECONDS] [--frames N] [--props N]
#include "Showcase.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: render-preview OUT.png [--size WxH] [--time S] [--frames N] [--props N]\n");
        return 2;
    }
    std::string out = argv[1];
    int width = 1280, height = 720, frames = 90, props = 400;
    float time = 6.3f;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size"))
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        else if (!std::strcmp(argv[i], "--time"))
            time = std::stof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--frames"))
            frames = std::stoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--props"))
            props = std::stoi(argv[i + 1]);
    }
    std::string error;
    auto context = Engine::OffscreenContext::Create(error);
    if (!context) {
        std::fprintf(stderr, "render-preview: %s\n", error.c_str());
        return 1;
    }
    Engine::RenderTarget target;
    if (!Engine::Renderer::Initialize() || !target.Create(width, height, error)) {
        std::fprintf(stderr, "render-preview: %s\n", error.c_str());
        return 1;
    }
    RenderPreview::Showcase scene(props);
    // Simulate the run up to `time` at 60 frames a second, drawing the last `frames` frames.
    const float dt = 1.f / 60.f;
    const int total = std::max(static_cast<int>(time / dt), frames + 1);
    std::vector<double> ms;
    double realtime = 0.0;
    for (int f = 0; f < total; ++f) {
        const float t = time - static_cast<float>(total - 1 - f) * dt;
        scene.Place(t);
        realtime += dt;
        Engine::FrameLoop::Step(dt, realtime);
        if (f < total - frames - 1) continue;
        target.Bind();
        if (f == total - frames - 1) {
            // Warm up: the first frame bakes the static batches and uploads every mesh.
            Engine::Renderer::RenderFrame(width, height);
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        Engine::Renderer::RenderFrame(width, height);
        glFinish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const Engine::RenderStats stats = Engine::Renderer::Stats();
    if (!target.SavePng(out)) {
        std::fprintf(stderr, "render-preview: cannot write %s\n", out.c_str());
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "%s: %dx%d, %d objects, %d renderers drawn in %d draw calls (%d static batches), %d triangles\n",
        out.c_str(), width, height, scene.ObjectCount(), stats.renderersDrawn, stats.drawCalls,
        stats.staticBatches, stats.triangles);
    std::printf("draw time over %zu frames: median %.2f ms, p99 %.2f ms\n", ms.size(), ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]);
    // Tear the scene down before the engine's own statics go at exit.
    Engine::SceneManager::Reset();
    Engine::Renderer::Shutdown();
    return 0;
}
