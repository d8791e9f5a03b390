// The race camera frames the car for every screen shape: on every authored level, in every frame
// of an autopilot race and of a race held to the crash, the car's body is on screen and clear of
// everything the HUD draws, and the floating "+ N" label is whole on screen. On a portrait screen
// the camera turns with the road: the car keeps to the central safe zone and the road ahead runs
// up the screen. The first levels' pulsing clock never covers the panels beside it.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Spline/TrackProjector.h"
#include "Engine/UI/Image.h"
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Levels/SplineTileRaceServiceHelper.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"
#include "Tests/Support/AuthoredLevels.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace {

using Tarvio::Race::RaceAutopilot;

struct Shape {
    int width;
    int height;
};
constexpr Shape Shapes[] = {{1280, 720}, {720, 720}, {540, 960}};
// Half the car's length and a little more: the body must be seen whole.
constexpr float CarHalfLength = 2.6f;

// The floating drift label, while it shows, lies whole on screen ("" when it does, or is hidden).
std::string LabelProblem(Shape shape) {
    Engine::GameObject* backing = Testing::FindObject("Drift Points Backing");
    if (!backing) return "";
    auto* image = backing->GetComponent<Engine::UI::Image>();
    if (!image || image->GetColor().a <= 0.05f) return "";
    const Engine::UI::Rect r = backing->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
    if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > shape.width + 0.5f ||
        r.y + r.height > shape.height + 0.5f)
        return "the drift label is cut off at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")";
    return "";
}

// Counts whether the race line 30 m ahead of the car appears above it on screen.
void RoadAheadRunsUp(Tarvio::Cars::SplineDriftCar& car, const Testing::ScreenDisc& disc, int& up,
                     int& checked) {
    auto* projector = car.GetComponent<Engine::TrackProjector>();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!projector || !camera || !car.SplineFollowPath()) return;
    const auto ahead = Tarvio::Levels::SplineTileRaceServiceHelper::GetSplinePointOnDistance(
        30.f, car.SplineFollowPath(), static_cast<float>(projector->Percent()));
    if (!ahead) return;
    const Engine::Vector3 at =
        camera->WorldToScreenPoint(ahead->position, Engine::Screen::Width(), Engine::Screen::Height());
    ++checked;
    // Up the screen: more up than across.
    if (at.z > 0.f && at.y - disc.centre.y > std::abs(at.x - disc.centre.x)) ++up;
}

// Plays one race and describes the first few frames in which the live car was off screen or
// under the HUD ("" when none was).
std::string BadlyFramedFrames(int level, Shape shape, RaceAutopilot::Style style, int& framesChecked) {
    RaceAutopilot::Options options;
    options.style = style;
    Testing::HeadlessGame game(level, options, {}, shape.width, shape.height);
    std::ostringstream bad;
    int badCount = 0;
    const auto* framing =
        Engine::AssetDatabase::Load<Tarvio::Cars::CameraFramingSettingsSO>("Cars/CameraFraming");
    const bool narrow = framing->TurnsWithRoad(static_cast<float>(shape.width) / shape.height);
    EXPECT_TRUE(!narrow || framing->narrowSoftZone) << "a narrow screen names its safe zone";
    int roadUp = 0, roadChecked = 0;
    for (int frame = 0; frame < 400 * 60 && !game.record; ++frame) {
        game.Frame();
        if (Testing::CurrentStateName() != "Gameplay") continue;
        auto* car = Testing::FindInScenes<Tarvio::Cars::SplineDriftCar>();
        if (!car || !car->IsAlive()) continue;
        const auto disc = Testing::ProjectBody(*car->GetTransform(), CarHalfLength);
        ++framesChecked;
        std::string problem;
        if (!disc)
            problem = "behind the camera";
        else if (disc->centre.x - disc->radius < 0.f || disc->centre.x + disc->radius > shape.width ||
                 disc->centre.y - disc->radius < 0.f || disc->centre.y + disc->radius > shape.height)
            problem = "off screen";
        else
            for (const auto& rect : Testing::HudBounds())
                if (Testing::Overlaps(*disc, rect)) problem = "under the HUD";
        if (problem.empty() && narrow && disc) {
            // The car keeps to the central safe zone (a pixel's slack for the easing).
            const auto& zone = *framing->narrowSoftZone;
            const float x = disc->centre.x / shape.width, y = disc->centre.y / shape.height;
            if (x < zone.left - 0.01f || x > zone.right + 0.01f || y < zone.bottom - 0.01f ||
                y > zone.top + 0.01f)
                problem = "outside the central safe zone";
        }
        if (problem.empty()) problem = LabelProblem(shape);
        if (narrow && disc && car->GetMovementSpeed() > 5.f)
            RoadAheadRunsUp(*car, *disc, roadUp, roadChecked);
        if (problem.empty()) continue;
        if (++badCount <= 3)
            bad << " frame " << frame << ": " << problem << " at (" << (disc ? disc->centre.x : 0.f) << ", "
                << (disc ? disc->centre.y : 0.f) << ");";
    }
    if (badCount > 3) bad << " ... " << badCount << " frames in all";
    // Through bends the road turns across for a moment; it runs up the screen nearly always.
    if (roadChecked > 0 && roadUp < roadChecked * 0.9)
        bad << " the road ahead ran up the screen in only " << roadUp << " of " << roadChecked << " frames;";
    return bad.str();
}

class EveryLevelAndShape : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryLevelAndShape, TheCarStaysInTheSafeAreaInEveryFrame) {
    const int level = std::get<0>(GetParam());
    const Shape shape = Shapes[std::get<1>(GetParam())];
    for (auto style : {RaceAutopilot::Style::Play, RaceAutopilot::Style::HoldAlways}) {
        int checked = 0;
        const std::string bad = BadlyFramedFrames(level, shape, style, checked);
        EXPECT_EQ(bad, "") << (style == RaceAutopilot::Style::Play ? "autopilot" : "always holding");
        EXPECT_GT(checked, 60); // the race was watched, not skipped
    }
}

// The HUD's boxes keep clear of one another on every shape (the portrait screen is narrow).
TEST(HudLayout, TheBoxesDoNotOverlapOnAnyShape) {
    for (const Shape shape : Shapes) {
        // Past the first levels, whose clock first pulses large in its place.
        Testing::HeadlessGame game(3, RaceAutopilot::Options{}, {}, shape.width, shape.height);
        for (int frame = 0; frame < 600 && Testing::CurrentStateName() != "Gameplay"; ++frame)
            game.Frame();
        for (int frame = 0; frame < 120; ++frame) // the clock's entrance has settled
            game.Frame();
        const char* names[] = {"Stats", "Timer", "Race Progress", "Laps"};
        std::vector<Engine::UI::Rect> boxes;
        for (const char* name : names) {
            Engine::GameObject* box = Testing::FindObject(name);
            ASSERT_NE(box, nullptr) << name;
            boxes.push_back(box->GetComponent<Engine::UI::RectTransform>()->ScreenBounds());
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& a = boxes[i];
            EXPECT_GE(a.x, 0.f) << names[i] << " at " << shape.width << "x" << shape.height;
            EXPECT_LE(a.x + a.width, static_cast<float>(shape.width)) << names[i];
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const auto& b = boxes[j];
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << names[i] << " and " << names[j] << " at " << shape.width << "x"
                                   << shape.height;
            }
        }
    }
}

// On the first levels the clock pulses large at the top centre: never over the level and lap panels.
TEST(HudLayout, TheTutorialClockPulseNeverCoversThePanels) {
    for (const Shape shape : Shapes) {
        Testing::HeadlessGame game(1, RaceAutopilot::Options{}, {}, shape.width, shape.height);
        for (int frame = 0; frame < 600 && Testing::CurrentStateName() != "Gameplay"; ++frame)
            game.Frame();
        int checked = 0;
        for (int frame = 0; frame < 6 * 60 && !game.record; ++frame, ++checked) {
            game.Frame();
            Engine::GameObject* timer = Testing::FindObject("Timer");
            ASSERT_NE(timer, nullptr);
            const auto t = timer->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
            for (const char* name : {"Stats", "Laps"}) {
                const auto p =
                    Testing::FindObject(name)->GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
                const bool apart = t.x + t.width <= p.x || p.x + p.width <= t.x || t.y + t.height <= p.y ||
                                   p.y + p.height <= t.y;
                ASSERT_TRUE(apart) << "the pulsing clock covers " << name << " at " << shape.width << "x"
                                   << shape.height << ", race frame " << frame;
            }
        }
        EXPECT_GT(checked, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Authored, EveryLevelAndShape,
                         ::testing::Combine(::testing::Range(1, Testing::AuthoredLevelCount() + 1),
                                            ::testing::Range(0, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& test) {
                             const Shape s = Shapes[std::get<1>(test.param)];
                             return "Level" + std::to_string(std::get<0>(test.param)) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

} // namespace
