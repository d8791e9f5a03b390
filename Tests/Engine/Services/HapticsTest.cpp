// The SDL rumble backend rumbles the pads the game has open at the time of each pulse: a pad
// plugged in after start rumbles too, with the strength and length of the pattern.
#include "Engine/Services/Haptics.h"
#include "Engine/Input/Gamepads.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// What the virtual pad was told: the number of rumble calls so far and the motor strengths of the
// latest one.
struct Felt {
    int count = 0;
    Uint16 low = 0, high = 0;
};

// SDL hands back the pointer stored in desc.userdata, which is how this free function reaches the
// fixture's felt_. Returning 0 reports success to SDL.
int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* felt_ = static_cast<Felt*>(userdata);
    ++felt_->count;
    felt_->low = low;
    felt_->high = high;
    return 0;
}

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    // The order matters: the backend goes first so that no pulse can reach closed pads, and the
    // pads are closed while SDL is still running. An index of -1 means no virtual pad was
    // attached.
    void TearDown() override {
        Engine::Services::Haptics::SetBackend(nullptr);
        pads_.CloseAll();
        if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
        SDL_Quit();
    }
    // Attaching a pad only queues events. Passing them to pads_ is what makes it count the pad.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            pads_.Handle(event);
    }

    Engine::Gamepads pads_;
    int deviceIndex_ = -1;
    Felt felt_;
};

TEST_F(HapticsTest, APadPluggedInAfterStartRumbles) {
    Engine::Services::InstallSdlHaptics(); // no pad and no rumble device yet
    Engine::Services::Haptics::PlayPattern(Engine::Services::HapticPattern::Failure);
    // The pattern played without a pad is lost, not saved up: the first pulse after plugging in
    // must bring the count to exactly 1.
    EXPECT_EQ(felt_.count, 0);

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Late Pad";
    desc.userdata = &felt_;
    desc.Rumble = &RecordRumble;
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
    Pump();
    ASSERT_EQ(pads_.Count(), 1);

    const struct {
        Engine::Services::HapticPattern pattern;
        int pulseMilliseconds; // a plain pulse instead, when above 0
        float strength;
    } pulses[] = {{Engine::Services::HapticPattern::Failure, 0, 1.f},
                  {Engine::Services::HapticPattern::Selection, 0, 0.25f},
                  {Engine::Services::HapticPattern::None, 30, 0.5f}};
    int expected = 0;
    for (const auto& pulse : pulses) {
        if (pulse.pulseMilliseconds > 0)
            Engine::Services::Haptics::Pulse(pulse.pulseMilliseconds, pulse.strength);
        else
            Engine::Services::Haptics::PlayPattern(pulse.pattern);
        ++expected;
        EXPECT_EQ(felt_.count, expected);
        // 0.25 of 65535 is 16383.75, which a 16-bit value cannot hold, so rounding either way is
        // accepted.
        EXPECT_NEAR(felt_.low, pulse.strength * 65535.f, 1.f);
        EXPECT_EQ(felt_.high, felt_.low);
    }
    // None is silent.
    Engine::Services::Haptics::PlayPattern(Engine::Services::HapticPattern::None);
    EXPECT_EQ(felt_.count, expected);
}

} // namespace
