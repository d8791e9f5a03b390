// The race camera frames the car for every screen shape: on every authored level, in every frame
// of an autopilot race and of a race held to the crash, the car's body is on screen and clear of
// everything the HUD draws.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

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

int AuthoredLevelCount() {
    Testing::ResetEngine();
    auto* levels =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    const int count = static_cast<int>(levels->levels.size());
    Testing::ResetEngine();
    return count;
}

// Plays one race and describes the first few frames in which the live car was off screen or
// under the HUD ("" when none was).
std::string BadlyFramedFrames(int level, Shape shape, RaceAutopilot::Style style, int& framesChecked) {
    RaceAutopilot::Options options;
    options.style = style;
    Testing::HeadlessGame game(level, options, {}, shape.width, shape.height);
    std::ostringstream bad;
    int badCount = 0;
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
        if (problem.empty()) continue;
        if (++badCount <= 3)
            bad << " frame " << frame << ": " << problem << " at (" << (disc ? disc->centre.x : 0.f) << ", "
                << (disc ? disc->centre.y : 0.f) << ");";
    }
    if (badCount > 3) bad << " ... " << badCount << " frames in all";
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

INSTANTIATE_TEST_SUITE_P(Authored, EveryLevelAndShape,
                         ::testing::Combine(::testing::Range(1, AuthoredLevelCount() + 1),
                                            ::testing::Range(0, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             const Shape s = Shapes[std::get<1>(info.param)];
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

} // namespace
