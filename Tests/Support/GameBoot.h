// Starts the whole game in a test as the program does (scenes registered, framework start-up,
// the boot scene requested), and puts the game flow's static services back to a clean start.
// Run frames afterwards to reach pre-game (about 30 at 60 fps).
#pragma once

#include "Engine/Core/SceneManager.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/DebugConsole.h"
#include "Engine/Services/Haptics.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"
#include "Runtime/Framework/Graphics/GraphicsManager.h"
#include "Runtime/Framework/Input/InputManager.h"
#include "Runtime/Framework/Pooling/PoolingManager.h"
#include "Runtime/Framework/PubSub/PubSubManager.h"
#include "Runtime/Framework/Timer/TimerManager.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"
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
    Corvex::Scripts::Systems::GameCurrencyManager::Reset();
    Corvex::Scripts::Systems::VibrationManager::Reset();
    Engine::Services::Haptics::SetBackend(nullptr);
    Engine::Services::DebugConsole::Reset();
    Corvex::Scripts::Systems::GraphicsManager::Reset();
    Corvex::Scripts::Systems::InputManager::Reset();
    Corvex::Scripts::Systems::PoolingManager::Reset();
    Corvex::Scripts::Systems::PubSubManager::Reset();
    Corvex::Scripts::Systems::TimerSystem::TimerManager::ResetForTests();
}

inline void BootGame(const Scenes::SceneOptions& options = {}) {
    ResetGameFlow();
    Scenes::RegisterAll(options);
    Corvex::Scripts::Systems::CorvexCore::Initialize({.logStartup = options.verbose});
    Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
}

} // namespace Testing
