#include "Engine/Platform/FramePacer.h"

#include "Engine/Render/Renderer.h"

#include <thread>

namespace Engine::Platform {

namespace {
double Seconds(FramePacer::Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
} // namespace

void FramePacer::Begin() {
    lastSwap_.reset();
    lastSleep_ = 0.0;
    pending_ = false;
}

void FramePacer::Present(const std::function<void()>& swap, FrameStats* stats, FrameKind kind) {
    if (!pending_) return;
    pending_ = false;
    swap();
    // A software GL driver finishes drawing inside the swap, so the frame is measured swap to swap.
    const auto swapped = Clock::now();
    if (lastSwap_) {
        const double interval = Seconds(swapped - *lastSwap_);
        lastBusyMs_ = static_cast<float>((interval - lastSleep_) * 1000.0);
        Renderer::SetLastFrameBusyMs(lastBusyMs_);
        if (stats) stats->Add(static_cast<float>(interval * 1000.0), lastBusyMs_, kind);
    }
    lastSwap_ = swapped;
}

void FramePacer::Pace(int framesPerSecond, const std::function<void(Clock::time_point)>& waitForDrawing) {
    lastSleep_ = 0.0;
    if (framesPerSecond <= 0) return;
    // Deadlines a period apart, not a period after each frame, so sleeping late once does not
    // push every later frame back; a frame that ran past its deadline starts the count again.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const auto now = Clock::now();
    deadline_ += period;
    if (deadline_ <= now || deadline_ > now + period) {
        deadline_ = now;
        return;
    }
    waitForDrawing(deadline_);
    const auto idleFrom = Clock::now();
    std::this_thread::sleep_until(deadline_);
    lastSleep_ = Seconds(Clock::now() - idleFrom);
}

} // namespace Engine::Platform
