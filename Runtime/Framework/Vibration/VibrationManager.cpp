/*
 * Keeps the vibration switch in memory, loaded at launch and saved on each change, and lets haptic
 * patterns through only while it is on.
 */
#include "Runtime/Framework/Vibration/VibrationManager.h"

#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/Framework/Save/SaveManager.h"

namespace Corvex::Scripts::Systems {

void VibrationManager::Initialize() {
    canVibrate_ = SaveManager::Load(CanVibrateKey, true);
    // A player who switched vibration off feels nothing, not even the wake-up pulse.
    if (canVibrate_) Engine::Services::Haptics::Pulse(1, 1.f);
}

// Vibrate reads the field, so the change counts from the next call. Switching on gives no pulse,
// and a pattern already playing is not stopped here.
void VibrationManager::SetCanVibrate(bool value) {
    canVibrate_ = value;
    SaveManager::Save(CanVibrateKey, value);
}

void VibrationManager::Vibrate(Engine::Services::HapticPattern pattern) {
    if (!canVibrate_) return;
    Engine::Services::Haptics::PlayPattern(pattern);
}

CORVEX_INVOKE_ON_APP_LAUNCH(VibrationManager, Initialize, "PubSubManager");

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 660,
                                           "Corvex::Scripts::Systems::VibrationManager",
                                           &Corvex::Scripts::Systems::VibrationManager::Reset};
} // namespace
