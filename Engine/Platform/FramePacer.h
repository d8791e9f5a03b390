// Presenting and pacing the window's frames: a drawn frame is swapped once the next frame's
// update has run (its drawing goes on meanwhile, on a software driver's own threads too), frames
// are measured swap to swap with and without the pacing sleep, and without vertical sync they are
// paced to the target frame rate by sleeping until deadlines a period apart.
#pragma once

#include "Engine/Core/FrameStats.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Engine::Platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Before a run's first frame: nothing swapped or pending yet.
    void Begin();
    // The frame just drawn is to be shown by the next Present.
    void MarkPending() { pending_ = true; }
    // Shows the pending frame through `swap` and measures its interval into `stats` (if any), as
    // a frame of `kind`: the frame whose update ran last, which the interval ends with.
    void Present(const std::function<void()>& swap, FrameStats* stats, FrameKind kind = FrameKind::Menu);
    // Waits for the frame's drawing (`waitForDrawing`, given the deadline) and sleeps until the
    // next deadline at `framesPerSecond`; keeps the idle time after the drawing was done.
    void Pace(int framesPerSecond, const std::function<void(Clock::time_point)>& waitForDrawing);
    // No pacing sleep after this frame.
    void Unpaced() { lastSleep_ = 0.0; }

    // The busy part (ms) of the last whole frame; zero before the second frame.
    float LastBusyMs() const { return lastBusyMs_; }

private:
    float lastBusyMs_ = 0.f;
    // The last buffer swap, and the pacing sleep after the frame it showed.
    std::optional<Clock::time_point> lastSwap_;
    double lastSleep_ = 0.0;
    bool pending_ = false;
    Clock::time_point deadline_{};
};

} // namespace Engine::Platform
