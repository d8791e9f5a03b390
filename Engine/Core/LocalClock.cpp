/*
 * Gives local time in seconds from a fixed value, else a start value advanced by the engine's real
 * time, else the machine's clock, all chosen from one shared state at each reading.
 */
#include "Engine/Core/LocalClock.h"

#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {
struct ClockState {
    std::optional<double> fixed;
    std::optional<double> followStart;
    double followBase = 0.0;
};
ClockState& S() {
    static ClockState state;
    return state;
}
} // namespace

double LocalClock::WallSeconds() {
    using namespace std::chrono;
    const double unixSeconds = duration<double>(system_clock::now().time_since_epoch()).count();
    const std::time_t whole = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&whole, &local);
    // The zone offset is taken for this very moment, so summer time counts, and the fraction
    // stays: 0.5 s after the Unix epoch at UTC+1 gives 0.5 + 3600 + 62135596800 = 62135600400.5.
    return unixSeconds + static_cast<double>(local.tm_gmtoff) + UnixEpochSeconds;
}

double LocalClock::NowSeconds() {
    const ClockState& s = S();
    if (s.fixed) return *s.fixed;
    if (s.followStart) return *s.followStart + (Time::RealtimeSinceStartup() - s.followBase);
    return WallSeconds();
}

void LocalClock::FollowFrames(double start) {
    S().followStart = start;
    S().followBase = Time::RealtimeSinceStartup();
}

// Clearing the fixed time leaves followStart alone, so a clock that was following frames resumes
// that.
void LocalClock::SetFixed(std::optional<double> seconds) {
    S().fixed = seconds;
}

void LocalClock::Reset() {
    S() = ClockState{};
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Services, 550, "Engine::LocalClock",
                                           &Engine::LocalClock::Reset};
} // namespace
