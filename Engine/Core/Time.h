// The clocks every component reads. The frame loop writes them; tests may drive them directly.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    static float DeltaTime() { return inFixedStep_ ? fixedDelta_ : delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    static float FixedDeltaTime() { return fixedDelta_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    static double TimeSinceStart() { return time_; }
    static double UnscaledTime() { return unscaledTime_; }
    // Wall clock in windowed runs; the simulated unscaled clock in headless runs.
    static double RealtimeSinceStartup() { return realtime_; }
    static int64_t FrameCount() { return frameCount_; }
    static bool InFixedStep() { return inFixedStep_; }

    // Frame loop side.
    static void BeginFrame(float unscaledDelta, double realtime);
    static void EndFrame() {
        ++frameCount_;
        inFrame_ = false;
    }
    // True between BeginFrame and EndFrame.
    static bool InFrame() { return inFrame_; }
    static void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }
    static void Reset();

private:
    static inline float delta_ = 0.f;
    static inline float unscaledDelta_ = 0.f;
    static inline float fixedDelta_ = 0.02f;
    static inline float timeScale_ = 1.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline bool inFrame_ = false;
};

} // namespace Engine
