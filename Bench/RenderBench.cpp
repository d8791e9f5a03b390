// The renderer's cost per frame on this machine's GL driver, offscreen at 1280x720: a level's
// worth of static scenery (2,000 props of five kinds over ground tiles, merged into batches), the
// same props left movable (drawn instanced), and the batches rebuilt after a change. Each frame
// ends with glFinish so the driver's work is counted. Skipped when no GL context can be made.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"
#include "Tests/Support/EngineReset.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

namespace {

struct Gpu {
    std::unique_ptr<Engine::OffscreenContext> context;
    Engine::RenderTarget target;
    std::string error;
};

Gpu& SharedGpu() {
    static Gpu* gpu = [] {
        auto* g = new Gpu();
        g->context = Engine::OffscreenContext::Create(g->error);
        if (g->context && (!Engine::Renderer::Initialize() || !g->target.Create(1280, 720, g->error)))
            g->context.reset();
        return g;
    }();
    return *gpu;
}

// Ground, props and a camera looking over them; returns the prop renderers.
std::vector<Engine::MeshRenderer*> BuildLevel(int props, bool isStatic) {
    Testing::ResetEngine();
    static Engine::Material material("Scenery");
    for (int i = -3; i <= 3; ++i)
        for (int j = -1; j <= 6; ++j) {
            auto* go = Engine::GameObject::Create("Ground");
            go->GetTransform()->SetPosition({i * 40.f, 0.f, j * 40.f});
            go->AddComponent<Engine::MeshRenderer>(Engine::Models::GetMesh("ground"), &material)
                ->SetStatic(true);
        }
    const char* kinds[] = {"tree_pine", "tree_round", "rock", "bush", "traffic_cone"};
    Engine::RandomSource rng;
    rng.Seed(3);
    std::vector<Engine::MeshRenderer*> out;
    for (int i = 0; i < props; ++i) {
        auto* go = Engine::GameObject::Create("Prop");
        go->GetTransform()->SetPosition({rng.Range(-120.f, 120.f), 0.f, rng.Range(-20.f, 260.f)});
        go->GetTransform()->SetRotation(Engine::Quaternion::Euler(0.f, rng.Range(0.f, 360.f), 0.f));
        auto* r = go->AddComponent<Engine::MeshRenderer>(Engine::Models::GetMesh(kinds[i % 5]), &material);
        r->SetStatic(isStatic);
        out.push_back(r);
    }
    auto* cam = Engine::GameObject::Create("Camera");
    cam->SetTag(Engine::Camera::MainCameraTag);
    cam->GetTransform()->SetPosition({0.f, 8.f, -30.f});
    cam->GetTransform()->LookAt({0.f, 0.f, 40.f});
    cam->AddComponent<Engine::Camera>();
    return out;
}

void Frame(Gpu& gpu) {
    gpu.target.Bind();
    Engine::Renderer::RenderFrame(1280, 720);
    glFinish();
}

void Report(benchmark::State& state) {
    const auto& stats = Engine::Renderer::Stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["renderers"] = stats.renderersDrawn;
    state.counters["triangles"] = stats.triangles;
}

void BM_StaticSceneryFrame(benchmark::State& state) {
    Gpu& gpu = SharedGpu();
    if (!gpu.context) return state.SkipWithError(gpu.error.c_str());
    BuildLevel(static_cast<int>(state.range(0)), true);
    Frame(gpu); // bakes the batches
    for (auto _ : state)
        Frame(gpu);
    Report(state);
    Testing::ResetEngine();
}
BENCHMARK(BM_StaticSceneryFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_MovablePropsFrame(benchmark::State& state) {
    Gpu& gpu = SharedGpu();
    if (!gpu.context) return state.SkipWithError(gpu.error.c_str());
    BuildLevel(static_cast<int>(state.range(0)), false);
    Frame(gpu);
    for (auto _ : state)
        Frame(gpu);
    Report(state);
    Testing::ResetEngine();
}
BENCHMARK(BM_MovablePropsFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// A static prop moved to another material each frame forces the batches to be baked again.
void BM_StaticBatchRebuild(benchmark::State& state) {
    Gpu& gpu = SharedGpu();
    if (!gpu.context) return state.SkipWithError(gpu.error.c_str());
    auto props = BuildLevel(2000, true);
    static Engine::Material other("Other");
    Frame(gpu);
    bool flip = false;
    for (auto _ : state) {
        props.front()->SetSharedMaterial(flip ? &other : nullptr);
        flip = !flip;
        Frame(gpu);
    }
    Report(state);
    Testing::ResetEngine();
}
BENCHMARK(BM_StaticBatchRebuild)->Unit(benchmark::kMillisecond);

} // namespace
