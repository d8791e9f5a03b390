/*
 * Reports the platform and memory through SDL, unless an override is set.
 */
#include "Engine/Core/Device.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

DeviceInfo Device::Current() {
    if (override_) return *override_;
    return {std::strcmp(SDL_GetPlatform(), "Android") == 0, SDL_GetSystemRAM()};
}

} // namespace Engine
