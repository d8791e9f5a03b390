// Reports every finished race once, a frame after it ended (when the best time is kept): the
// level, the result, the race and best times and the drift points, for a player other than the
// autopilot (a replayed or recorded session), in the autopilot's race line.
#pragma once

#include "Runtime/Autopilot/RaceAutopilot.h"

#include <functional>
#include <string>

namespace Tarvio::Race {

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
