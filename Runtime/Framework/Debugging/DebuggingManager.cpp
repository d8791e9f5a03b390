#include "Runtime/Framework/Debugging/DebuggingManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Runtime/Framework/Debugging/DebuggingSettings.h"

namespace Corvex::Scripts::Systems {

void DebuggingManager::InitializeDebuggers() {
    if (isInitialized) return;
    isInitialized = true;
    // Without readable settings the logs stay on, so the problem can be seen.
    auto* settings = Engine::AssetDatabase::TryLoad<DebuggingSettings>(SettingsPath);
    Engine::Log::SetEnabled(!settings || settings->logsEnabled);
}

TARVIO_REGISTER_ASSET(DebuggingSettings);

} // namespace Corvex::Scripts::Systems
