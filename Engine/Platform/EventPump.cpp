/*
 * Drains SDL's event queue, offering each event to the debug filter, then to the game pads, and
 * only then to the switch that feeds Input, Keyboard or the Application. Mouse and touch drive one
 * shared pointer, whose position is in screen pixels with y counted up from the bottom. The set of
 * fingers down lasts from one poll to the next, since a touch usually spans many.
 */
#include "Engine/Platform/EventPump.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Input/Gamepads.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/SessionRecorder.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

namespace Engine {

namespace {
void HandleKey(Application& app, const SDL_Event& e) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode code = e.key.keysym.sym;
    const bool toggle = code == SDLK_F11 || (code == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
    // Both the press and the release of a toggle key stop here, so the game does not see them as
    // input. Repeats are ignored, or holding the key would flip full screen back and forth.
    if (toggle) {
        Input::SetLastDevice(InputDevice::Keyboard);
        if (down && !e.key.repeat) app.SetFullscreen(!app.Fullscreen());
        return;
    }
    Keyboard::Handle(e.key);
}

void HandleMouse(const Platform::Window& window, const SDL_Event& e) {
    // Motion alone does not make the pointer the last device used; a button does.
    if (e.type != SDL_MOUSEMOTION) Input::SetLastDevice(InputDevice::Pointer);
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    int ww = 1, wh = 1;
    window.EventSize(ww, wh);
    // SDL gives the mouse in window units from the top. With a 1280x720 window drawn at 2560x1440
    // the scale is 2, so (100, 50) becomes (200, 1440 - 100) = (200, 1340).
    float sx = static_cast<float>(Screen::Width()) / static_cast<float>(ww);
    float sy = static_cast<float>(Screen::Height()) / static_cast<float>(wh);
    Input::SetPointerPosition({static_cast<float>(x) * sx, static_cast<float>(Screen::Height()) - y * sy});
}
} // namespace

void EventPump::Poll(Application& app) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The filter sees a quit too but cannot hold it back.
        if (Application::eventFilter_ && Application::eventFilter_(&e) && e.type != SDL_QUIT) continue;
        if (app.gamepads_ && app.gamepads_->Handle(e)) continue;
        switch (e.type) {
        case SDL_QUIT:
            Application::quitRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also sends touches as mouse events. Their buttons are skipped because the finger
            // cases below decide the hold; otherwise a synthetic release could end it while
            // another finger is still down.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::SetPointerDown(e.type == SDL_MOUSEBUTTONDOWN);
            [[fallthrough]];
        case SDL_MOUSEMOTION:
            HandleMouse(*app.window_, e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // Finger positions run from 0 to 1 with y down, so (0.25, 0.25) on a 1280x720 screen
            // becomes (320, 540).
            Input::SetPointerPosition({e.tfinger.x * static_cast<float>(Screen::Width()),
                                       (1.f - e.tfinger.y) * static_cast<float>(Screen::Height())});
            if (e.type != SDL_FINGERMOTION) {
                const long long finger = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN)
                    fingers_.insert(finger);
                else
                    fingers_.erase(finger);
                Input::SetLastDevice(InputDevice::Pointer);
                // The pointer stays down until the last finger lifts. A lift that arrives after
                // ReleaseFingers erases nothing and does no harm.
                Input::SetPointerDown(!fingers_.empty());
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(app, e);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                app.OnFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                app.OnFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Application::PauseChanged.Invoke(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Application::PauseChanged.Invoke(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The event's own size is in window units, so the Application asks the window for
                // its pixels instead.
                app.UpdateScreenSize();
                break;
            default:
                break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::PauseChanged.Invoke(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::PauseChanged.Invoke(false);
            break;
        default:
            break;
        }
    }
}

} // namespace Engine

namespace {
// The finger set is static and outlives any one Application, so the state registry is given the
// function that empties it.
const Engine::StateRegistration Registered{Engine::StateScope::Platform, 830, "Engine::EventPump",
                                           &Engine::EventPump::ReleaseFingers};
} // namespace
