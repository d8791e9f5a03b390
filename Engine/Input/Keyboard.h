// The SDL backend for the keyboard: a key event becomes the game's keys (Input::SetKey), the
// player's hold keys (HoldKey) and the menu moves (the arrows, Tab and Shift+Tab, Enter and Space;
// held arrows repeat). While a key is being chosen for the settings, the next key pressed (but
// the screenshot key) goes to the chooser instead.
#pragma once

#include <SDL.h>

#include <functional>

namespace Engine {

class Keyboard {
public:
    // Takes a key down or up event; the window's own keys (full screen) are handled before.
    static void Handle(const SDL_KeyboardEvent& event);

    // The next key pressed goes to `chooser` (its SDL key code) and nothing else; empty stops.
    static void CaptureNextKey(std::function<void(int keyCode)> chooser) { capture_ = std::move(chooser); }
    static bool Capturing() { return static_cast<bool>(capture_); }
    static void Reset() { capture_ = nullptr; }

private:
    static inline std::function<void(int)> capture_;
};

} // namespace Engine
