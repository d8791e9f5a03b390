// Platform events into input: touch is the held screen while any finger is down, and a focus
// loss lets go of every finger (their lifts may never come).
#include "Engine/Platform/EventPump.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace {

using Engine::Input;

struct Step {
    enum Kind { Down, Up, FocusLost } kind;
    long long finger = 0;
    bool heldAfter = false;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

class EventPumpTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        Engine::EventPump::ReleaseFingers();
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Engine::ApplicationConfig config;
        config.headless = true;
        app_ = std::make_unique<Engine::Application>(config);
    }
    void TearDown() override {
        app_.reset();
        Engine::EventPump::ReleaseFingers();
        SDL_Quit();
    }
    void Push(const Step& step) {
        SDL_Event e{};
        if (step.kind == Step::FocusLost) {
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        } else {
            e.type = step.kind == Step::Down ? SDL_FINGERDOWN : SDL_FINGERUP;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = step.finger;
            e.tfinger.x = 0.5f;
            e.tfinger.y = 0.5f;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Engine::EventPump::Poll(*app_);
    }
    std::unique_ptr<Engine::Application> app_;
};

TEST_P(EventPumpTest, HeldWhileAnyFingerIsDown) {
    const Case& c = GetParam();
    for (size_t i = 0; i < c.steps.size(); ++i) {
        Push(c.steps[i]);
        EXPECT_EQ(Input::RawPointerHeld(), c.steps[i].heldAfter) << "after step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Touch, EventPumpTest,
    ::testing::Values(
        Case{"OneFinger", {{Step::Down, 1, true}, {Step::Up, 1, false}}},
        // The second finger keeps the screen held when the first lifts.
        Case{"SecondFingerKeepsHolding",
             {{Step::Down, 1, true}, {Step::Down, 2, true}, {Step::Up, 1, true}, {Step::Up, 2, false}}},
        Case{"FirstDownLastUp",
             {{Step::Down, 1, true}, {Step::Down, 2, true}, {Step::Up, 2, true}, {Step::Up, 1, false}}},
        // A lift of a finger that never came down changes nothing.
        Case{"StrayLift", {{Step::Down, 1, true}, {Step::Up, 7, true}, {Step::Up, 1, false}}},
        // After a focus loss the old finger's lift never comes: the next finger's
        // lift must let go.
        Case{"FocusLossForgetsFingers",
             {{Step::Down, 1, true},
              {Step::FocusLost, 0, false},
              {Step::Down, 2, true},
              {Step::Up, 2, false}}}),
    [](const ::testing::TestParamInfo<Case>& test) { return test.param.name; });

} // namespace
