// The local wall clock as seconds since the start of year 1 (local time, a double). In headless
// runs it starts at the wall clock of the launch and then advances with the simulated frames,
// like every other clock there, so a run measures time away the same way whatever the machine.
#pragma once

#include <optional>

namespace Engine {

class LocalClock {
public:
    // Seconds between 0001-01-01 and 1970-01-01.
    static constexpr double UnixEpochSeconds = 62135596800.0;

    static double NowSeconds();
    // The machine's wall clock, whatever mode the clock is in.
    static double WallSeconds();

    // From now on: `start` plus the real time since start-up (simulated in headless runs).
    static void FollowFrames(double start);
    // A fixed time (tests); nullopt goes back to the wall clock.
    static void SetFixed(std::optional<double> seconds);
    static void Reset();
};

} // namespace Engine
