/*
 * Turns SDL controller events into the game's input: one held flag, menu moves, and the Escape and
 * Pause keys. Handle finds the pad by its instance id in pads_ and updates that pad's record, and
 * UpdateHeld then merges all records into the single flag Input sees. A pad must have been opened,
 * by OpenAll or by its added event, before its buttons and axes have any effect.
 */
#include "Engine/Input/Gamepads.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

namespace Engine {

namespace {
// The trigger holds past half its travel and lets go below a third, so a resting finger does
// not flicker the hold.
constexpr Sint16 TriggerPress = 16384;
constexpr Sint16 TriggerRelease = 10922;
// The stick moves the focus past half its travel and is back at rest under a quarter.
constexpr Sint16 StickPress = 16384;
constexpr Sint16 StickRelease = 8192;

// -1, 0 or 1: where the stick stands on one axis, with the same kind of hysteresis.
int StickStep(int was, Sint16 value) {
    // From rest, 10000 gives 0, but with the step already at 1 it still gives 1, until the value
    // falls to 8192. The lower threshold then holds for both sides, so a swing from 1 to -10000
    // gives -1 at once, without passing through 0.
    const int threshold = was != 0 ? StickRelease : StickPress;
    if (value > threshold) return 1;
    if (value < -threshold) return -1;
    return 0;
}
} // namespace

std::string Gamepads::HoldButtonName(SDL_GameControllerType type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return "CROSS";
    default:
        return "A";
    }
}

void Gamepads::OpenAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) Open(i);
}

void Gamepads::Open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad present at start-up can come both from OpenAll and from SDL's added event, so a known
    // id is skipped to keep one open handle per pad. A negative id means SDL found no such device.
    if (id < 0 || pads_.count(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Cannot open the game pad: ") + SDL_GetError());
        return;
    }
    pads_[id] = Pad{controller};
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("Game pad connected: ") + (name ? name : "unnamed"));
}

void Gamepads::Close(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    // A pad pulled out while held lets go.
    UpdateHeld();
}

void Gamepads::CloseAll() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
    // With no pads open this touches neither SDL nor Input, so the destructor may run it again
    // after an explicit call.
    if (!pads_.empty()) Input::SetPadHeld(false);
    pads_.clear();
}

void Gamepads::UpdateHeld() {
    // The hold is shared: one pad letting go does not end it while another still holds A or its
    // trigger.
    bool held = false;
    for (const auto& [id, pad] : pads_)
        held = held || pad.a || pad.trigger;
    // A pad has no place on the screen: it holds for the race and presses nothing under the
    // mouse; menus take its presses as moves.
    Input::SetPadHeld(held);
}

void Gamepads::Used(const Pad& pad) {
    Input::SetLastDevice(InputDevice::Gamepad);
    Input::SetPadHoldButtonName(HoldButtonName(SDL_GameControllerGetType(pad.controller)));
}

void Gamepads::StickMoved(Pad& pad, SDL_GameControllerAxis axis, Sint16 value) {
    int& was = axis == SDL_CONTROLLER_AXIS_LEFTX ? pad.stickX : pad.stickY;
    const int step = StickStep(was, value);
    // Axis events come for small changes too. Only a change of step goes on, so a stick kept to
    // one side gives a single move.
    if (step == was) return;
    was = step;
    // Coming back to rest is remembered, which arms the next move, but it is no move itself and
    // does not mark the pad as used.
    if (step == 0) return;
    // SDL's stick y grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        Input::AddMenuMove(step > 0 ? MenuMove::Right : MenuMove::Left);
    else
        Input::AddMenuMove(step > 0 ? MenuMove::Down : MenuMove::Up);
    Used(pad);
}

bool Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index; in the removed, button and axis events it is the
        // instance id that keys pads_.
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = pads_.find(event.cbutton.which);
        if (it == pads_.end()) return true;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
            it->second.a = down;
            if (down) Input::AddMenuMove(MenuMove::Press);
            UpdateHeld();
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            if (down)
                Input::AddMenuMove(event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_UP     ? MenuMove::Up
                                   : event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ? MenuMove::Down
                                   : event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                       ? MenuMove::Left
                                       : MenuMove::Right);
            break;
        case SDL_CONTROLLER_BUTTON_B:
            Input::SetKey(Key::Escape, down);
            break;
        case SDL_CONTROLLER_BUTTON_START:
            Input::SetKey(Key::Pause, down);
            break;
        default:
            // Other buttons are taken but return before Used, so they do not change the last
            // device or the hint's button name.
            return true;
        }
        Used(it->second);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = pads_.find(event.caxis.which);
        if (it == pads_.end()) return true;
        Pad& pad = it->second;
        const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
        if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY) {
            StickMoved(pad, axis, event.caxis.value);
            return true;
        }
        if (axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return true;
        // At 12000 a held trigger stays held, while a released one does not start a hold.
        const bool trigger =
            pad.trigger ? event.caxis.value > TriggerRelease : event.caxis.value > TriggerPress;
        if (trigger != pad.trigger) {
            pad.trigger = trigger;
            UpdateHeld();
            Used(pad);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace Engine
