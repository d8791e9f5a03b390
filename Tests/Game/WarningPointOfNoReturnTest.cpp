// The predicted line warns before the point of no return: on every authored level, in races held
// from several moments of the autopilot's race until the car flies off, the line is orange at
// least 0.8 s and red at least 0.4 s before the last frame at which releasing still saves the
// car; a warning never blinks off and on again; and the line with its exit mark stays drawn while
// the crash is still ahead. Prints the lead times per level (median and worst) and the blinks.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/LeadFigures.h"
#include "Tests/Game/RaceWatch.h"
#include "Tests/Support/AuthoredLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

using Tarvio::Race::RaceAutopilot;
using Warning = Tarvio::Race::TrajectoryPredictionController::Warning;

constexpr float OrangeFloor = 0.8f;
constexpr float RedFloor = 0.4f;
constexpr int Fps = 60;
// A warning that goes off and comes back within this many frames blinked.
constexpr int BlinkFrames = 30;
// Released this long without leaving the road, the car is saved.
constexpr int SavedFrames = 4 * Fps;
constexpr int MaxFrames = 200 * Fps;

// One race: the autopilot drives until race frame `holdFrom`, then the screen is held, and from
// race frame `releaseAt` (if any) released for good.
struct HeldRun {
    std::vector<Warning> warnings; // per race frame
    std::vector<bool> lineShown;   // the line (two points or more) or the exit mark is drawn
    int crashFrame = -1;           // race frame the car left the road, or -1
    float raceSeconds = 0.f;
};

HeldRun Play(int level, int holdFrom, std::optional<int> releaseAt, int stopAfter = MaxFrames) {
    RaceAutopilot::Options options;
    options.plan = [holdFrom, releaseAt](double t) -> std::optional<bool> {
        const double frame = t * Fps + 0.5;
        if (frame < holdFrom) return std::nullopt;
        return !releaseAt || frame < *releaseAt;
    };
    Testing::HeadlessGame game(level, options);
    HeldRun run;
    int raceFrame = -1;
    for (int frame = 0; frame < MaxFrames && !game.record; ++frame) {
        game.Frame();
        if (Testing::CurrentStateName() != "Gameplay" && raceFrame < 0) continue;
        ++raceFrame;
        auto* car = Testing::FindInScenes<Tarvio::Cars::SplineDriftCar>();
        auto* line = Testing::FindInScenes<Tarvio::Race::TrajectoryPredictionController>();
        if (!car || !line) continue;
        if (!car->IsAlive()) {
            run.crashFrame = raceFrame;
            break;
        }
        run.warnings.push_back(line->CurrentWarning());
        run.lineShown.push_back(line->CachedTrajectoryPositions().size() >= 2 || line->ExitMarked());
        if (raceFrame >= stopAfter) break;
    }
    run.raceSeconds = static_cast<float>(raceFrame) / Fps;
    return run;
}

// The last race frame at which letting go still saves the car held from `holdFrom`, which crashes
// at `crashFrame`; none when even letting go at once does not.
std::optional<int> LastSavingRelease(int level, int holdFrom, int crashFrame) {
    auto saved = [&](int release) {
        return Play(level, holdFrom, release, crashFrame + SavedFrames).crashFrame < 0;
    };
    if (!saved(holdFrom)) return std::nullopt;
    int lo = holdFrom, hi = crashFrame; // saved at lo, not at hi
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (saved(mid) ? lo : hi) = mid;
    }
    return lo;
}

// Seconds the warning of at least `level` had shown without a break when the car could last be saved.
float Lead(const HeldRun& run, int lastSave, Warning level) {
    int from = lastSave;
    while (from >= 0 && from < static_cast<int>(run.warnings.size()) && run.warnings[from] >= level)
        --from;
    return static_cast<float>(lastSave - from) / Fps;
}

int Blinks(const HeldRun& run, int from) {
    int blinks = 0;
    for (int f = from + 1; f < static_cast<int>(run.warnings.size()); ++f) {
        if (run.warnings[f] >= run.warnings[f - 1]) continue;
        for (int g = f + 1; g < std::min<int>(f + BlinkFrames, run.warnings.size()); ++g)
            if (run.warnings[g] > run.warnings[f]) {
                std::printf("  blink at race frame %d: %d -> %d -> %d at %d (crash at %d)\n", f,
                            static_cast<int>(run.warnings[f - 1]), static_cast<int>(run.warnings[f]),
                            static_cast<int>(run.warnings[g]), g, run.crashFrame);
                ++blinks;
                break;
            }
    }
    return blinks;
}

using Testing::Median;
using Testing::Worst;

TEST(WarningLead, TheLineWarnsBeforeTheLastSavingReleaseOnEveryAuthoredLevel) {
    const int levels = Testing::AuthoredLevelCount();
    int allBlinks = 0, held = 0;
    std::printf("level  runs  orange median/worst  red median/worst (s, before the last saving release)\n");
    for (int level = 1; level <= levels; ++level) {
        const float raceSeconds = Play(level, MaxFrames, std::nullopt).raceSeconds;
        std::vector<float> orange, red;
        for (float share : {0.f, 0.3f, 0.6f}) {
            const int holdFrom = static_cast<int>(share * raceSeconds * Fps);
            const HeldRun run = Play(level, holdFrom, std::nullopt);
            if (run.crashFrame < 0) continue;
            const auto lastSave = LastSavingRelease(level, holdFrom, run.crashFrame);
            if (!lastSave) continue;
            ++held;
            orange.push_back(Lead(run, *lastSave, Warning::Orange));
            red.push_back(Lead(run, *lastSave, Warning::Red));
            const int blinks = Blinks(run, holdFrom);
            allBlinks += blinks;
            EXPECT_EQ(blinks, 0) << "level " << level << " held from frame " << holdFrom;
            EXPECT_GE(orange.back(), OrangeFloor) << "level " << level << " held from frame " << holdFrom;
            EXPECT_GE(red.back(), RedFloor) << "level " << level << " held from frame " << holdFrom;
            // From the first warning on, the line (or its exit mark) is drawn up to the crash.
            const auto first = std::find_if(run.warnings.begin() + holdFrom, run.warnings.end(),
                                            [](Warning w) { return w != Warning::None; });
            for (auto f = first - run.warnings.begin(); f < static_cast<long>(run.lineShown.size()); ++f)
                if (!run.lineShown[f]) {
                    ADD_FAILURE() << "level " << level << ": the line vanished at race frame " << f
                                  << " with the crash at " << run.crashFrame;
                    break;
                }
        }
        std::printf("%5d  %4zu  %6.2f / %5.2f        %6.2f / %5.2f\n", level, orange.size(), Median(orange),
                    Worst(orange), Median(red), Worst(red));
    }
    std::printf("blinks: %d in %d held runs\n", allBlinks, held);
    EXPECT_GT(held, levels) << "most levels give held runs to measure";
}

} // namespace
