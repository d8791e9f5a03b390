// One frame of the game, in a fixed order: scene requests, Start for new components, the fixed
// physics steps (the before-step hook, FixedUpdate, then the physics hook), Start again, Update,
// routines, the after-update hooks (tweens), LateUpdate, the camera hook, rendering, and last the
// deferred destruction. The windowed application and headless runs share it.
#pragma once

#include <functional>

namespace Engine {

// The points of a frame where systems hook in, in the order the frame reaches them.
enum class FramePhase {
    BeforeFixedUpdate, // each fixed step, before FixedUpdate
    AfterFixedUpdate,  // each fixed step, after FixedUpdate (physics)
    AfterUpdate,       // after Update and the routines (tweens)
    AfterLateUpdate,   // after LateUpdate (camera, audio)
    Render,            // drawing, before deferred destruction
    Count,             // the number of phases, not a phase
};

class FrameLoop {
public:
    static constexpr float MaxFrameDelta = 1.f / 3.f; // a hitch longer than this is clamped
    static constexpr int MaxFixedStepsPerFrame = 17;  // ~ MaxFrameDelta / 0.02

    static void AddHook(FramePhase phase, std::function<void()> hook);
    static void ClearHooks();

    // `unscaledDelta` is the real elapsed time (or the fixed headless delta). Without `draw`
    // the rendering phase is left out: a frame stepped only to advance the game, as when several
    // frames run in one display frame.
    static void Step(float unscaledDelta, double realtime, bool draw = true);

    // How far the frame is between the last physics step and the next, 0..1, for drawing
    // bodies at interpolated placements.
    static float FixedStepAlpha();

    // Clears the loop's own state (tests).
    static void Reset();
};

} // namespace Engine
