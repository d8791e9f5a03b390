// A stand-in player for demos, tests and benchmarks. Each frame it looks at what a player sees
// (the game's screen, the predicted line ahead of the car with its length and colour, the car's
// speed) and decides to hold or release the screen through the engine's input, taps through the
// start and result screens, and reports every finished race.
#pragma once

#include "Runtime/Race/Autopilot/RaceReporter.h"

#include <functional>

namespace Tarvio::Race {

class RaceAutopilot {
public:
    enum class Style {
        Play,       // drives to win: holds while the line ahead is long and clear, brakes before a crash
        HoldAlways, // holds the screen the whole race
    };
    struct Options {
        Style style = Style::Play;
        // Seconds of travel the predicted line must reach ahead before the autopilot holds.
        float lookAheadTime = 0.95f;
        // Never hold with less clear line than this, whatever the speed (metres).
        float minClearDistance = 10.f;
        // Frames it lingers on the start screen before its first tap, as a hesitant player would.
        int startScreenWaitFrames = 0;
        // Called once per finished race, a frame after it ended (when the best time is kept).
        std::function<void(const RaceRecord&)> onRace;
    };

    // Hooks the autopilot into the frame loop (after the frame update); call after the engine's
    // systems are installed.
    static void Install(Options options);
    static bool Installed();
    // Whether it holds the screen now.
    static bool Holding();
    static void Reset();

    // The decision itself: hold while the clear part of the line covers the look-ahead.
    static bool WantsToHold(float clearDistance, float speed, const Options& options);
};

} // namespace Tarvio::Race
