// Puts the program's global state back to a clean start through the state registry, then
// installs the engine's systems again. The test main resets the whole program before every test
// and the engine fixture after each; a headless game and the benchmarks reset what a new run
// needs between runs. Every system with static state joins the registry where it is defined.
#pragma once

#include "Engine/Core/StateRegistry.h"
#include "Engine/EngineSystems.h"

namespace Testing {

// The engine alone: no scenes, components, routines, assets, input or log capture.
inline void ResetEngine() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Engine});
    Engine::InstallSystems();
}

// A new run of the game in this process: the engine, the services, the framework's managers
// and the save store (back to memory only); the files already read stay, they are the same.
inline void ResetRun() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Engine, Engine::StateScope::Services,
                                            Engine::StateScope::GameFlow, Engine::StateScope::Saves});
    Engine::InstallSystems();
}

// The analytics, advertising and offline services and their SDK stand-ins.
inline void ResetServices() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Services});
}

// The framework's managers, the game flow's static services and the services go back to a clean
// start; the save store goes back to memory only, so a booted game is a first start.
inline void ResetGameFlow() {
    Engine::StateRegistry::Program().Reset(
        {Engine::StateScope::GameFlow, Engine::StateScope::Services, Engine::StateScope::Saves});
}

// A new start of the game over the saves the last one left: the framework's managers, the game
// flow's static services and the services start again; the save store, the engine, its scenes
// and assets stay. Read the saved data again after it (GameDataManager::LoadData).
inline void Relaunch() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::GameFlow, Engine::StateScope::Services});
}

// The save store back to memory only and empty, as a first start finds it; the rest of the
// running program keeps what it holds.
inline void ForgetSaves() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Saves});
}

// The files read so far go: the next reads come from the folders set now.
inline void ForgetFiles() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Files});
}

// A clean program: a new run, and the files read and what the platform reports go back too (a
// test may read another folder, stand in another device or size the screen).
inline void ResetProgram() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::Engine, Engine::StateScope::Services,
                                            Engine::StateScope::GameFlow, Engine::StateScope::Saves,
                                            Engine::StateScope::Files, Engine::StateScope::Platform});
    Engine::InstallSystems();
}

} // namespace Testing
