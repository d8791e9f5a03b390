// A game pad for tests: SDL's virtual joystick, plugged in as a game controller whose buttons a
// test sets with SDL_JoystickSetVirtualButton.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

namespace Testing {

// Starts SDL's controller support and plugs a virtual pad in: `index` is its device index,
// `joystick` the open device. A failure fails the test, naming SDL's reason.
inline void PlugVirtualPad(int& index, SDL_Joystick*& joystick) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(index);
    ASSERT_TRUE(joystick);
}

} // namespace Testing
