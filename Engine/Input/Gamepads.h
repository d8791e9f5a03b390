// The SDL backend for game pads, through SDL's game controller interface: pads are opened as
// they are plugged in and closed as they go. A or the right trigger is held like the pointer, B
// is back (Escape) and Start is Pause; on menus the D-pad and the left stick move the focus and A
// presses. The pad in use names its hold button for the hints.
// Needs SDL's game controller system started (SDL_INIT_GAMECONTROLLER).
#pragma once

#include <SDL.h>

#include <map>
#include <string>

namespace Engine {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads() { CloseAll(); }
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens the pads plugged in before the event loop started.
    void OpenAll();
    // Takes a controller event (plugged, unplugged, button, axis); false for any other event.
    bool Handle(const SDL_Event& event);
    void CloseAll();
    int Count() const { return static_cast<int>(pads_.size()); }

    // The label of the pad's bottom face button, which SDL calls A.
    static std::string HoldButtonName(SDL_GameControllerType type);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        bool a = false;
        bool trigger = false;
        // The left stick's direction past its dead zone, one menu move each time it gets there.
        int stickX = 0, stickY = 0;
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void UpdateHeld();
    void Used(const Pad& pad);
    void StickMoved(Pad& pad, SDL_GameControllerAxis axis, Sint16 value);

    std::map<SDL_JoystickID, Pad> pads_;
};

} // namespace Engine
