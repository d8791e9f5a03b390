/*
 * Decides once per start-up whether the game logs and, if so, installs the console overlay and the
 * component that watches for corner taps. That component calls back into the two trigger functions
 * kept here.
 */
#include "Runtime/Framework/Debugging/DebuggingManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Debugging/DebuggingManagerBehaviour.h"
#include "Runtime/Framework/Debugging/DebuggingSettings.h"

namespace Corvex::Scripts::Systems {

void DebuggingManager::InitializeDebuggers() {
    if (isInitialized_) return;
    // Set before the settings are read, so every outcome, including logs off, counts as
    // initialised until Reset.
    isInitialized_ = true;
    // Without readable settings the logs stay on, so the problem can be seen.
    auto* settings = Engine::AssetDatabase::TryLoad<DebuggingSettings>(SettingsPath);
    const bool logsEnabled = !settings || settings->logsEnabled;
    Engine::Log::SetEnabled(logsEnabled);
    // With logs off the tap component is never created here, so the corner triggers have no
    // caller.
    if (!logsEnabled) return;
    Engine::Services::DebugConsole::InstallOverlay();
    CorvexCore::InitializeManagerBehaviour<DebuggingManagerBehaviour>();
}

void DebuggingManager::Reset() {
    isInitialized_ = false;
    // An empty function rather than a null one, matching the initial value.
    BottomRightCornerTrigger = [] {};
    BottomLeftCornerTrigger = [] {};
}

TARVIO_REGISTER_ASSET(DebuggingSettings);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 600,
                                           "Corvex::Scripts::Systems::DebuggingManager",
                                           &Corvex::Scripts::Systems::DebuggingManager::Reset};
} // namespace
