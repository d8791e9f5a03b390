// Reports every finished race once, a frame after it ended (when the best time is kept): the
// level, the result, the race and best times and the drift points. The autopilot and a replayed
// session print the same lines from it.
#pragma once

#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

#include <functional>
#include <string>

namespace Tarvio::Race {

struct RaceRecord {
    int level = 0;
    GameFlow::LeaveGameplayStatus result = GameFlow::LeaveGameplayStatus::Lose;
    float raceTime = 0.f;
    float bestTime = -10.f;
    int driftPoints = 0;

    // "level 3: Win, race time 00:41 (41.27 s), best time 00:41 (41.27 s), drift points 2210"
    std::string Describe() const;
};

class RaceReporter {
public:
    // Hooks into the frame loop (after the frame update); call after the engine's systems are
    // installed. A new installation replaces the last one.
    static void Install(std::function<void(const RaceRecord&)> onRace);
    static void Reset();

    // The game's current state by its short name ("PreGame", "Gameplay", ...), as of this frame.
    static const std::string& StateName();
    // Frames since the state last changed.
    static int FramesInState();
    // True from the end of a race until the next one starts.
    static bool RaceEnded();
};

} // namespace Tarvio::Race
