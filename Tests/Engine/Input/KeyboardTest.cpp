// The keyboard backend: a key event becomes the game's key, the menu move and the hold it
// stands for; a held arrow walks on while a held press key presses once; a chosen hold key
// replaces Up and W; while a key is being chosen the next key goes to the chooser alone.
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/HoldKey.h"
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Engine::Input;
using Engine::MenuMove;

// The helpers are static and keep nothing themselves; the state lives behind the static calls of
// Input, Keyboard and HoldKey. A key left down by one Event is therefore still down for the next,
// and a test that wants a clean hold must send the key up.
class KeyboardTest : public ::testing::Test {
protected:
    // A fresh frame and one event.
    static void Event(SDL_Keycode key, bool down, bool repeat = false, Uint16 mod = KMOD_NONE) {
        // Starting a frame first clears the last event's edges, so what a test reads afterwards
        // comes from this event alone. Holds carry over.
        Input::BeginFrame();
        SDL_KeyboardEvent e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.repeat = repeat ? 1 : 0;
        e.keysym.sym = key;
        e.keysym.mod = mod;
        Engine::Keyboard::Handle(e);
    }
    // Gives the lowest-numbered move made this frame, or nullopt when there was none. A second
    // move in the same frame would not show.
    static std::optional<MenuMove> Moved() {
        for (int m = 0; m < static_cast<int>(MenuMove::Count); ++m)
            if (Input::MenuMoved(static_cast<MenuMove>(m))) return static_cast<MenuMove>(m);
        return std::nullopt;
    }
};

TEST_F(KeyboardTest, EachKeyStandsForItsMoveAndHold) {
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        std::optional<MenuMove> move;
        bool holds;
    } keys[] = {
        {SDLK_UP, KMOD_NONE, MenuMove::Up, true},           {SDLK_w, KMOD_NONE, std::nullopt, true},
        {SDLK_DOWN, KMOD_NONE, MenuMove::Down, false},      {SDLK_LEFT, KMOD_NONE, MenuMove::Left, false},
        {SDLK_RIGHT, KMOD_NONE, MenuMove::Right, false},    {SDLK_TAB, KMOD_NONE, MenuMove::Next, false},
        {SDLK_TAB, KMOD_LSHIFT, MenuMove::Previous, false}, {SDLK_RETURN, KMOD_NONE, MenuMove::Press, false},
        {SDLK_KP_ENTER, KMOD_NONE, MenuMove::Press, false}, {SDLK_SPACE, KMOD_NONE, MenuMove::Press, false},
        {SDLK_ESCAPE, KMOD_NONE, std::nullopt, false},      {SDLK_j, KMOD_NONE, std::nullopt, false},
    };
    // Each key goes down and up before the next row, or the hold from Up would still be on when W
    // is checked. Up both moves and holds, while W holds without moving the menu.
    for (const auto& k : keys) {
        Event(k.key, true, false, k.mod);
        EXPECT_EQ(Moved(), k.move) << SDL_GetKeyName(k.key);
        EXPECT_EQ(Input::PointerHeld(), k.holds) << SDL_GetKeyName(k.key);
        EXPECT_FALSE(Input::ScreenPointerPressedThisFrame()) << "no key presses under the mouse";
        Event(k.key, false, false, k.mod);
        EXPECT_FALSE(Input::PointerHeld());
    }
    Event(SDLK_SPACE, true);
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Space)) << "still the race's respawn key";
    Event(SDLK_F12, true);
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::F12));
}

TEST_F(KeyboardTest, AHeldArrowWalksOnAndAHeldPressKeyPressesOnce) {
    Event(SDLK_DOWN, true);
    // The repeat gets a frame of its own, so the Down read next can only come from the repeat, not
    // from the first press.
    Event(SDLK_DOWN, true, true);
    EXPECT_EQ(Moved(), MenuMove::Down);
    Event(SDLK_RETURN, true);
    EXPECT_EQ(Moved(), MenuMove::Press);
    Event(SDLK_RETURN, true, true);
    EXPECT_EQ(Moved(), std::nullopt);
}

TEST_F(KeyboardTest, AChosenHoldKeyHoldsAloneAndAChoosingTakesTheNextKey) {
    std::optional<int> chosen;
    Engine::Keyboard::CaptureNextKey([&](int code) { chosen = code; });
    // F12 passes by the waiting chooser without using it up, so the Escape after it is the key
    // that gets chosen.
    Event(SDLK_F12, true);
    EXPECT_FALSE(chosen) << "the screenshot key shoots on";
    Event(SDLK_ESCAPE, true);
    EXPECT_EQ(chosen, SDLK_ESCAPE);
    EXPECT_FALSE(Input::GetKeyDown(Engine::Key::Escape)) << "the chooser took it";
    EXPECT_FALSE(Engine::Keyboard::Capturing());

    ASSERT_TRUE(Engine::HoldKey::SetByCode(SDLK_LSHIFT));
    Event(SDLK_LSHIFT, true);
    EXPECT_TRUE(Input::PointerHeld());
    // Up goes down while Left Shift holds and stays down when Shift is let go. If Up still counted
    // as a hold key, the pointer would remain held after the release.
    Event(SDLK_UP, true);
    Event(SDLK_LSHIFT, false);
    EXPECT_FALSE(Input::PointerHeld()) << "Up no longer holds";
    EXPECT_EQ(Engine::HoldKey::DisplayName(), "LEFT SHIFT");
    for (SDL_Keycode taken : {SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB, SDLK_LEFT, SDLK_p, SDLK_F12})
        EXPECT_FALSE(Engine::HoldKey::SetByCode(taken)) << SDL_GetKeyName(taken);
    EXPECT_TRUE(Engine::HoldKey::Matches(SDLK_LSHIFT)) << "a refused key leaves the choice";
}

} // namespace
