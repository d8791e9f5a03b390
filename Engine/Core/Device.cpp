/*
 * Answers what the game runs on from the override when one is set, otherwise from SDL, and
 * registers a reset that clears the override.
 */
#include "Engine/Core/Device.h"

#include "Engine/Core/StateRegistry.h"
#include <SDL.h>

#include <cstring>

namespace Engine {

DeviceInfo Device::Current() {
    if (override_) return *override_;
    return {std::strcmp(SDL_GetPlatform(), "Android") == 0, SDL_GetSystemRAM()};
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Platform, 810, "Engine::Device",
                                           [] { Engine::Device::Override(std::nullopt); }};
} // namespace
