// Puts the analytics, advertising and offline services (and their SDK stand-ins) back to a
// clean start, for tests that boot the game or a service.
#pragma once

#include "Engine/Core/StateRegistry.h"

namespace Testing {

inline void ResetServices() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Services});
}

} // namespace Testing
