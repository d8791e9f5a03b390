// Starts the whole game in a test as the program does (scenes registered, framework start-up,
// the boot scene requested), and puts the game flow's static services back to a clean start.
// Run frames afterwards to reach pre-game (about 30 at 60 fps).
#pragma once

#include "Engine/Core/SceneManager.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Scenes/SceneList.h"
#include "Tests/Support/ServicesReset.h"

namespace Testing {

// The save store goes back to memory only, so a booted game is a first start.
inline void ResetGameFlow() {
    Corvex::Scripts::Systems::CorvexCore::Reset();
    ResetServices();
    Corvex::Scripts::Systems::DebuggingManager::Reset();
    Corvex::Scripts::Systems::FadeGameSystem::FadeGameManager::Reset();
    SOArchitecture::StateMachine::StateMachineRunner::Reset();
    Engine::SaveStore::ResetMain();
    Tarvio::GameFlow::GameDataManager::Reset();
}

inline void BootGame(const Scenes::SceneOptions& options = {}) {
    ResetGameFlow();
    Scenes::RegisterAll(options);
    Corvex::Scripts::Systems::CorvexCore::Initialize({.logStartup = options.verbose});
    Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
}

} // namespace Testing
