#include "Engine/Input/Keyboard.h"

#include "Engine/Core/StateRegistry.h"
#include "Engine/Input/HoldKey.h"
#include "Engine/Input/Input.h"

namespace Engine {

namespace {
bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_ESCAPE:
        key = Key::Escape;
        return true;
    case SDLK_UP:
        key = Key::Up;
        return true;
    case SDLK_w:
        key = Key::W;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = Key::Return;
        return true;
    case SDLK_BACKQUOTE:
        key = Key::Backquote;
        return true;
    case SDLK_p:
        key = Key::P;
        return true;
    case SDLK_DOWN:
        key = Key::Down;
        return true;
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_TAB:
        key = Key::Tab;
        return true;
    case SDLK_F12:
        key = Key::F12;
        return true;
    default:
        return false;
    }
}

// The menu move of a key press, if it has one.
bool MapMove(const SDL_Keysym& keysym, MenuMove& move) {
    switch (keysym.sym) {
    case SDLK_UP:
        move = MenuMove::Up;
        return true;
    case SDLK_DOWN:
        move = MenuMove::Down;
        return true;
    case SDLK_LEFT:
        move = MenuMove::Left;
        return true;
    case SDLK_RIGHT:
        move = MenuMove::Right;
        return true;
    case SDLK_TAB:
        move = (keysym.mod & KMOD_SHIFT) ? MenuMove::Previous : MenuMove::Next;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        move = MenuMove::Press;
        return true;
    default:
        return false;
    }
}
} // namespace

void Keyboard::Handle(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    Input::SetLastDevice(InputDevice::Keyboard);
    const SDL_Keycode code = event.keysym.sym;
    // The screenshot key still shoots while a key is being chosen (it cannot be chosen anyway).
    if (capture_ && down && !event.repeat && code != SDLK_F12) {
        // Moved out first: the chooser may capture again.
        auto chooser = std::move(capture_);
        capture_ = nullptr;
        chooser(code);
        return;
    }
    MenuMove move;
    // A held arrow walks on through the menu; a held press key presses once.
    if (down && MapMove(event.keysym, move) && (!event.repeat || move != MenuMove::Press))
        Input::AddMenuMove(move);
    if (event.repeat) return;
    if (HoldKey::Matches(code)) Input::SetHoldKeyDown(code, down);
    Key key;
    if (MapKey(code, key)) Input::SetKey(key, down);
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 162, "Engine::Keyboard",
                                           &Engine::Keyboard::Reset};
} // namespace
