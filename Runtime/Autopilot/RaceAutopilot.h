// A stand-in player for demos, tests and benchmarks. Each frame it looks at what a player sees
// (the game's screen, the predicted line ahead of the car with its length and colour, the car's
// speed) and decides to hold or release the screen through the engine's input, taps through the
// start and result screens, and reports every finished race. Offered a car on a full unlock bar,
// it takes "Get" and "Lose it" in turn (and gives the car up when no advertisement can be had), so
// both paths run.
#pragma once

#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

#include <functional>
#include <optional>
#include <string>

namespace Tarvio::Race {

struct RaceRecord {
    int level = 0;
    GameFlow::LeaveGameplayStatus result = GameFlow::LeaveGameplayStatus::Lose;
    float raceTime = 0.f;
    float bestTime = -10.f;
    int driftPoints = 0;
    // The car driven, and the unlock bar of the car being earned with this race's points.
    std::string car;
    std::string carBody;
    int unlockPoints = 0;
    int unlockCost = 0;

    // "level 3: Win, race time 00:41 (41.27 s), best time 00:41 (41.27 s), drift points 2210,
    // car Red Coupe (Cars/Bodies/Sport), unlock 2210/7000"
    std::string Describe() const;
};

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
        // A fixed plan over the race instead of the style: given the seconds since the race
        // began, whether to hold, or none to let the style decide. The same plan drives the same
        // race at any frame rate.
        std::function<std::optional<bool>(double raceSeconds)> plan;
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
