/*
 * Drives one frame: time is set first, starts come before the walks that need them, and hooks fill
 * the gaps between component phases. Game time gathers in an accumulator that is spent in whole
 * fixed steps; what is left carries over to the next frame and gives the drawing fraction. The
 * hooks and the accumulator are shared by the whole process.
 */
#include "Engine/Core/FrameLoop.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {

namespace {
using PhaseHooks = std::array<std::vector<std::function<void()>>, static_cast<size_t>(FramePhase::Count)>;

PhaseHooks& Hooks() {
    static PhaseHooks hooks;
    return hooks;
}
double g_accumulator = 0.0;

void RunHooks(FramePhase phase) {
    for (auto& hook : Hooks()[static_cast<size_t>(phase)])
        hook();
}
} // namespace

void FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    // at() throws for a value outside the array, such as Count.
    Hooks().at(static_cast<size_t>(phase)).push_back(std::move(hook));
}

void FrameLoop::ClearHooks() {
    for (auto& list : Hooks())
        list.clear();
}

void FrameLoop::Step(float unscaledDelta, double realtime, bool draw) {
    Time::BeginFrame(std::clamp(unscaledDelta, 0.f, MaxFrameDelta), realtime);
    SceneManager::ProcessRequests();
    Lifecycle::RunPendingStarts();

    g_accumulator += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    int steps = 0;
    while (g_accumulator >= step && steps < MaxFixedStepsPerFrame) {
        Time::SetInFixedStep(true);
        RunHooks(FramePhase::BeforeFixedUpdate);
        Lifecycle::RunFixedUpdate();
        RunHooks(FramePhase::AfterFixedUpdate);
        Time::SetInFixedStep(false);
        g_accumulator -= step;
        ++steps;
    }
    // At the step limit the backlog is cut to at most one step, or slow frames would pile up ever
    // more steps to catch up on. With a step of 0.02, 0.05 left over becomes 0.02.
    if (steps == MaxFixedStepsPerFrame) g_accumulator = std::min<double>(g_accumulator, step);

    // Components made during the fixed steps can start here, in time for this frame's Update.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunUpdate();
    RoutineRunner::Tick();
    RunHooks(FramePhase::AfterUpdate);
    Lifecycle::RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    if (draw) RunHooks(FramePhase::Render);
    Object::FlushDestroyed();
    Time::EndFrame();
}

float FrameLoop::FixedStepAlpha() {
    const float step = Time::FixedDeltaTime();
    return step > 0.f ? std::clamp(static_cast<float>(g_accumulator / step), 0.f, 1.f) : 0.f;
}

void FrameLoop::Reset() {
    // Hooks stay registered; ClearHooks removes those.
    g_accumulator = 0.0;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 130, "Engine::FrameLoop",
                                           &Engine::FrameLoop::Reset};
} // namespace
