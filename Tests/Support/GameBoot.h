// Starts the whole game in a test as the program does (scenes registered, framework start-up,
// the boot scene requested), and puts the game flow's static services back to a clean start.
// Run frames afterwards to reach pre-game (about 30 at 60 fps).
#pragma once

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Scenes/SceneList.h"

namespace Testing {

// The framework's managers, the game flow's static services and the services go back to a clean
// start; the save store goes back to memory only, so a booted game is a first start.
inline void ResetGameFlow() {
    Engine::StateRegistry::Program().Reset({Engine::StateScope::GameFlow, Engine::StateScope::Services});
}

inline void BootGame(const Scenes::SceneOptions& options = {}) {
    ResetGameFlow();
    Scenes::RegisterAll(options);
    Corvex::Scripts::Systems::CorvexCore::Initialize({.logStartup = options.verbose});
    Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
}

} // namespace Testing
