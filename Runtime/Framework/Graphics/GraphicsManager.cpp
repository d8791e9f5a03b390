/*
 * Sets frame pacing and render resolution at start-up. Initialize asks the device what it is: on
 * Android it loads the tiers, PickQuality chooses one by memory and Apply puts it into effect;
 * elsewhere a fixed rate is set.
 */
#include "Runtime/Framework/Graphics/GraphicsManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Platform/Application.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems {

void GraphicsManager::Initialize() {
    Engine::Application::SetScreenCanSleep(false);
    const Engine::DeviceInfo device = Engine::Device::Current();
    if (device.android) {
        const auto tiers = Engine::AssetDatabase::LoadAll<GraphicsQualitySettings>(SettingsFolder);
        // With no matching tier, frame rate, resolution and quality level all stay as they were.
        if (const GraphicsQualitySettings* tier = PickQuality(tiers, device.systemMemoryMegabytes))
            Apply(*tier);
    } else {
        Engine::Application::SetTargetFrameRate(60);
    }
    Engine::Application::SetVSyncCount(0);
}

// The list must run from low to high thresholds for the best tier to win. With thresholds 0, 2000
// and 4000, a device with 3000 gets the 2000 tier; one with exactly 2000 gets the 0 tier, as the
// comparison is strict.
const GraphicsQualitySettings*
GraphicsManager::PickQuality(const std::vector<GraphicsQualitySettings*>& tiers, int memoryMegabytes) {
    for (auto it = tiers.rbegin(); it != tiers.rend(); ++it)
        if (*it && (*it)->memoryTreshold < memoryMegabytes) return *it;
    return nullptr;
}

void GraphicsManager::Apply(const GraphicsQualitySettings& tier) {
    Engine::Application::SetTargetFrameRate(tier.targetFrameRate);
    qualityLevel_ = tier.qualityLevel;
    // Multiplies before the integer division: 1080 * 75 / 100 is 810, while 75 / 100 alone would
    // be 0.
    if (Engine::Application* app = Engine::Application::Current())
        app->SetResolution(Engine::Screen::Width() * tier.resolutionScale / 100,
                           Engine::Screen::Height() * tier.resolutionScale / 100, true);
    if (tier.additionalSettings) tier.additionalSettings->Apply();
}

CORVEX_INVOKE_ON_APP_LAUNCH(GraphicsManager, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 690,
                                           "Corvex::Scripts::Systems::GraphicsManager",
                                           &Corvex::Scripts::Systems::GraphicsManager::Reset};
} // namespace
