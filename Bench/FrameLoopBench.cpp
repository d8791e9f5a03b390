// The frame loop's own cost: one frame with 1,000 idle components, and 10,000 headless frames of
// an empty scene.
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/EngineReset.h"

#include <benchmark/benchmark.h>

namespace {

// Empty bodies leave just the cost of the loop finding and calling the callbacks.
class Idle : public Engine::Component {
public:
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
};

void BM_FrameWith1000IdleComponents(benchmark::State& state) {
    Testing::ResetEngine();
    // 100 objects with 10 components each make the 1,000.
    for (int i = 0; i < 100; ++i) {
        auto* go = Engine::GameObject::Create("Idle");
        for (int c = 0; c < 10; ++c)
            go->AddComponent<Idle>();
    }
    double realtime = 0;
    for (auto _ : state) {
        // The clock starts outside the loop and advances by the same 1/60 s as the step, so it
        // never runs backwards between iterations.
        realtime += 1.0 / 60.0;
        Engine::FrameLoop::Step(1.f / 60.f, realtime);
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_FrameWith1000IdleComponents)->Unit(benchmark::kMicrosecond);

void BM_TenThousandEmptyHeadlessFrames(benchmark::State& state) {
    Testing::ResetEngine();
    Engine::GameObject::Create("Empty");
    double realtime = 0;
    for (auto _ : state) {
        // One iteration covers the whole batch, so the reported time is for 10,000 frames: 1 ms
        // means 0.1 microseconds per frame.
        for (int i = 0; i < 10000; ++i) {
            realtime += 1.0 / 60.0;
            Engine::FrameLoop::Step(1.f / 60.f, realtime);
        }
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_TenThousandEmptyHeadlessFrames)->Unit(benchmark::kMillisecond);

} // namespace
