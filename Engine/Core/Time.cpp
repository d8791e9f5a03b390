/*
 * Advances the game's clocks once per frame and puts them back to their starting values on reset.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/StateRegistry.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta, double realtime) {
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    // Adds scaled time, so at scale 0.5 a 0.02 s frame adds 0.01 here and 0.02 to unscaledTime_.
    time_ += delta_;
    unscaledTime_ += unscaledDelta;
    realtime_ = realtime;
    inFrame_ = true;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0.f;
    fixedDelta_ = 0.02f;
    timeScale_ = 1.f;
    time_ = unscaledTime_ = realtime_ = 0.0;
    frameCount_ = 0;
    inFixedStep_ = false;
    inFrame_ = false;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 140, "Engine::Time",
                                           &Engine::Time::Reset};
} // namespace
