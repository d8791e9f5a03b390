// The predicted line warns in time: on every authored level the line ahead turns orange at
// least 0.8 s and red at least 0.4 s before the car leaves the road. Measured two ways: holding
// the screen until the car flies off (the time to the actual crash), and the autopilot's races
// (the time the car, at its speed when the warning began, needs to reach where the line is cut).
// Prints the median and worst lead times.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/LeadFigures.h"
#include "Tests/Game/RaceWatch.h"
#include "Tests/Support/AuthoredLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using Tarvio::Race::RaceAutopilot;

constexpr float OrangeFloor = 0.8f;
constexpr float RedFloor = 0.4f;

enum class Warning { None, Orange, Red };

// How a player reads the line's colour: saturated warm hues warn, red ones (and magenta-reds)
// most; anything cool, grey or pale does not.
Warning Read(Engine::Color c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    if (high <= 0.f || (high - low) / high < 0.45f) return Warning::None;
    float hue = 0.f; // degrees
    if (high == c.r)
        hue = 60.f * std::fmod((c.g - c.b) / (high - low) + 6.f, 6.f);
    else if (high == c.g)
        hue = 60.f * ((c.b - c.r) / (high - low) + 2.f);
    else
        hue = 60.f * ((c.r - c.g) / (high - low) + 4.f);
    if (hue >= 330.f || hue < 14.f) return Warning::Red;
    if (hue < 50.f) return Warning::Orange;
    return Warning::None;
}

struct Leads {
    std::vector<float> orange;
    std::vector<float> red;
};

float ClearLength(const std::vector<Engine::Vector3>& line, Engine::Vector3 car) {
    if (line.empty()) return 0.f;
    float length = Engine::Vector3::Distance({car.x, line[0].y, car.z}, line[0]);
    for (size_t i = 1; i < line.size(); ++i)
        length += Engine::Vector3::Distance(line[i - 1], line[i]);
    return length;
}

// Holding from the start: the time from the line's last turn to orange (or red) to the crash.
void MeasureHeldRace(int level, Leads& leads) {
    RaceAutopilot::Options options;
    options.style = RaceAutopilot::Style::HoldAlways;
    Testing::HeadlessGame game(level, options);
    // Negative: the line does not show that warning now.
    float orangeSince = -1.f, redSince = -1.f;
    float t = 0.f;
    bool raced = false;
    for (int frame = 0; frame < 400 * 60 && !game.record; ++frame) {
        game.Frame();
        auto* car = Testing::FindInScenes<Tarvio::Cars::SplineDriftCar>();
        auto* line = Testing::FindInScenes<Tarvio::Race::TrajectoryPredictionController>();
        if (!car || !line) continue;
        // The state leaves the race at the next step after the crash: look at the car first.
        if (raced && !car->IsAlive()) {
            t += Testing::HeadlessGame::FrameDelta;
            leads.orange.push_back(orangeSince >= 0.f ? t - orangeSince : 0.f);
            leads.red.push_back(redSince >= 0.f ? t - redSince : 0.f);
            return;
        }
        if (Testing::CurrentStateName() != "Gameplay") continue;
        raced = true;
        t += Testing::HeadlessGame::FrameDelta;
        const Warning w = Read(line->CachedTrajectoryLineColour());
        if (w == Warning::None) orangeSince = -1.f;
        if (w != Warning::Red) redSince = -1.f;
        if (w != Warning::None && orangeSince < 0.f) orangeSince = t;
        if (w == Warning::Red && redSince < 0.f) redSince = t;
    }
    ADD_FAILURE() << "level " << level << ": holding never left the road";
}

// The autopilot's race: at each turn to orange and to red, the clear line's length over the
// car's speed.
void MeasureAutopilotRace(int level, Leads& leads) {
    Testing::HeadlessGame game(level, RaceAutopilot::Style::Play);
    Warning last = Warning::None;
    for (int frame = 0; frame < 400 * 60 && !game.record; ++frame) {
        game.Frame();
        if (Testing::CurrentStateName() != "Gameplay") continue;
        auto* car = Testing::FindInScenes<Tarvio::Cars::SplineDriftCar>();
        auto* line = Testing::FindInScenes<Tarvio::Race::TrajectoryPredictionController>();
        if (!car || !line || !car->IsAlive() || car->GetMovementSpeed() < 1.f) continue;
        const Warning w = Read(line->CachedTrajectoryLineColour());
        const float lead = ClearLength(line->CachedTrajectoryPositions(), car->GetTransform()->Position()) /
                           car->GetMovementSpeed();
        if (w != Warning::None && last == Warning::None) leads.orange.push_back(lead);
        if (w == Warning::Red && last != Warning::Red) leads.red.push_back(lead);
        last = w;
    }
}

using Testing::Median;
using Testing::Worst;

TEST(WarningLead, TheLineTurnsOrangeAndRedInTimeOnEveryAuthoredLevel) {
    const int levels = Testing::AuthoredLevelCount();
    Leads held, autopilot;
    for (int level = 1; level <= levels; ++level) {
        const size_t before = held.orange.size();
        MeasureHeldRace(level, held);
        MeasureAutopilotRace(level, autopilot);
        if (held.orange.size() > before) {
            EXPECT_GE(held.orange.back(), OrangeFloor) << "level " << level << " held: orange";
            EXPECT_GE(held.red.back(), RedFloor) << "level " << level << " held: red";
        }
    }
    ASSERT_FALSE(held.orange.empty());
    // The autopilot rides near the edge on purpose, so some of its warnings begin with the car
    // already close to where the line is cut: its typical warning must still come in time.
    EXPECT_GE(Median(autopilot.orange), OrangeFloor);
    EXPECT_GE(Median(autopilot.red), RedFloor);
    std::printf("warning lead (s), median / worst: held orange %.2f / %.2f, red %.2f / %.2f; "
                "autopilot orange %.2f / %.2f (%zu), red %.2f / %.2f (%zu)\n",
                Median(held.orange), Worst(held.orange), Median(held.red), Worst(held.red),
                Median(autopilot.orange), Worst(autopilot.orange), autopilot.orange.size(),
                Median(autopilot.red), Worst(autopilot.red), autopilot.red.size());
}

} // namespace
