// Game pads through SDL's game controller interface, driven by SDL's virtual joystick: plugged
// in while running, A and the right trigger hold like the pointer, B is back, Start pauses, and
// a pad pulled out while held lets go.
#include "Engine/Input/Gamepads.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

namespace {

using Engine::Input;

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1280, 720);
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
        Pump(); // the pad arrives as a hot-plug event
        ASSERT_EQ(pads_.Count(), 1);
        joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex_));
        ASSERT_TRUE(joystick_);
    }
    void TearDown() override {
        pads_.CloseAll();
        if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
        SDL_Quit();
    }

    // One frame: the edges cleared, then the pad's events handed over.
    void Pump() {
        Input::BeginFrame();
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            pads_.Handle(event);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        Pump();
    }
    // `value` as the game sees the trigger (0 to 32767); the virtual stick's raw axis spans the
    // full range, which SDL's controller mapping halves onto the trigger's.
    void Trigger(int value) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   static_cast<Sint16>(std::min(32767, value * 2 - 32768)));
        Pump();
        ASSERT_NEAR(
            SDL_GameControllerGetAxis(SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick_)),
                                      SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
            value, 1);
    }

    Engine::Gamepads pads_;
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamepadsTest, AHeldIsTheHeldScreenAndPressesNothingUnderTheMouse) {
    Input::SetPointerPosition({1250.f, 700.f}); // the mouse rests over a corner switch
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    // The mouse stays where it is and is not pressed: menus take A as their press move.
    EXPECT_EQ(Input::PointerPosition(), (Engine::Vector2{1250.f, 700.f}));
    EXPECT_FALSE(Input::ScreenPointerPressedThisFrame());
    EXPECT_TRUE(Input::MenuMoved(Engine::MenuMove::Press));
    EXPECT_EQ(Input::LastDevice(), Engine::InputDevice::Gamepad);
    EXPECT_EQ(Input::PadHoldButtonName(), "A");
    Pump();
    EXPECT_TRUE(Input::PointerHeld()) << "held across frames, like a finger";
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
}

TEST_F(GamepadsTest, TheRightTriggerHoldsPastHalfwayAndLetsGoBelowAThird) {
    const struct {
        int value;
        bool held;
    } steps[] = {{8000, false}, {20000, true}, {12000, true}, {9000, false}, {32767, true}, {0, false}};
    for (const auto& step : steps) {
        Trigger(step.value);
        EXPECT_EQ(Input::PointerHeld(), step.held) << "trigger at " << step.value;
    }
}

TEST_F(GamepadsTest, BIsBackAndStartIsPause) {
    Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Escape));
    EXPECT_FALSE(Input::PointerHeld());
    Button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(Input::GetKey(Engine::Key::Escape));
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Pause));
    Button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(Input::GetKeyDown(Engine::Key::Pause));
}

TEST_F(GamepadsTest, TheDPadAndTheLeftStickMoveThroughMenus) {
    using Engine::MenuMove;
    const struct {
        SDL_GameControllerButton button;
        MenuMove move;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, MenuMove::Up},
                   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, MenuMove::Down},
                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, MenuMove::Left},
                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, MenuMove::Right}};
    for (const auto& b : buttons) {
        Button(b.button, true);
        EXPECT_TRUE(Input::MenuMoved(b.move)) << static_cast<int>(b.move);
        EXPECT_FALSE(Input::PointerHeld()) << "the D-pad does not hold the screen";
        Button(b.button, false);
        EXPECT_FALSE(Input::MenuMoved(b.move));
    }
    // The stick moves once as it passes half its travel, and again only after coming back to rest.
    const struct {
        SDL_GameControllerAxis axis;
        Sint16 value;
        MenuMove move; // Count: no move this frame
    } stick[] = {{SDL_CONTROLLER_AXIS_LEFTX, 10000, MenuMove::Count},
                 {SDL_CONTROLLER_AXIS_LEFTX, 20000, MenuMove::Right},
                 {SDL_CONTROLLER_AXIS_LEFTX, 30000, MenuMove::Count},
                 {SDL_CONTROLLER_AXIS_LEFTX, 12000, MenuMove::Count},
                 {SDL_CONTROLLER_AXIS_LEFTX, 4000, MenuMove::Count},
                 {SDL_CONTROLLER_AXIS_LEFTX, -20000, MenuMove::Left},
                 {SDL_CONTROLLER_AXIS_LEFTX, 0, MenuMove::Count},
                 {SDL_CONTROLLER_AXIS_LEFTY, 20000, MenuMove::Down},
                 {SDL_CONTROLLER_AXIS_LEFTY, 0, MenuMove::Count},
                 {SDL_CONTROLLER_AXIS_LEFTY, -20000, MenuMove::Up}};
    for (const auto& step : stick) {
        SDL_JoystickSetVirtualAxis(joystick_, step.axis, step.value);
        Pump();
        for (int m = 0; m < static_cast<int>(MenuMove::Count); ++m)
            EXPECT_EQ(Input::MenuMoved(static_cast<MenuMove>(m)), m == static_cast<int>(step.move))
                << "axis " << step.axis << " at " << step.value << ", move " << m;
    }
}

TEST_F(GamepadsTest, APadPulledOutWhileHeldLetsGo) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(Input::PointerHeld());
    SDL_JoystickDetachVirtual(deviceIndex_);
    deviceIndex_ = -1;
    Pump();
    EXPECT_EQ(pads_.Count(), 0);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
}

TEST(GamepadNames, TheHoldButtonIsNamedAsOnThePad) {
    EXPECT_EQ(Engine::Gamepads::HoldButtonName(SDL_CONTROLLER_TYPE_XBOXONE), "A");
    EXPECT_EQ(Engine::Gamepads::HoldButtonName(SDL_CONTROLLER_TYPE_PS4), "CROSS");
    EXPECT_EQ(Engine::Gamepads::HoldButtonName(SDL_CONTROLLER_TYPE_PS5), "CROSS");
    EXPECT_EQ(Engine::Gamepads::HoldButtonName(SDL_CONTROLLER_TYPE_UNKNOWN), "A");
}

} // namespace
