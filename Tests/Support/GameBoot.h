// Starts the whole game in a test as the program does (scenes registered, framework start-up,
// the boot scene requested), and puts the game flow's static services back to a clean start.
// Run frames afterwards to reach pre-game (about 30 at 60 fps).
#pragma once

#include "Engine/Core/SceneManager.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Scenes/SceneList.h"
#include "Tests/Support/EngineReset.h"

namespace Testing {

inline void BootGame(const Scenes::SceneOptions& options = {}) {
    ResetGameFlow();
    Scenes::RegisterAll(options);
    Corvex::Scripts::Systems::CorvexCore::Initialize({.logStartup = options.verbose});
    Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
}

} // namespace Testing
