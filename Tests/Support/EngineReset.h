// Puts the engine's global state back to a clean start: no scenes, components, routines,
// assets, input or log capture, then installs the engine's systems again. Tests and benchmarks
// call it between runs; every system with static state joins the registry where it is defined.
#pragma once

#include "Engine/Core/StateRegistry.h"
#include "Engine/EngineSystems.h"

namespace Testing {

inline void ResetEngine() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Engine});
    Engine::InstallSystems();
}

} // namespace Testing
