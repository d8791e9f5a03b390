/*
 * Shows the vibration setting by switching between two objects, and flips it on each click.
 * Creation displays the setting without changing it.
 */
#include "Runtime/UI/Buttons/VibrationButton.h"

#include "Runtime/Framework/Vibration/VibrationManager.h"

namespace Tarvio::UI::Buttons {

using Corvex::Scripts::Systems::VibrationManager;

void VibrationButton::Awake() {
    if (wiring.button) wiring.button->OnClick().Add({this, &VibrationButton::OnButtonClick});
    ShowVisuals(VibrationManager::CanVibrate());
}

void VibrationButton::OnDestroy() {
    if (wiring.button) wiring.button->OnClick().Remove({this, &VibrationButton::OnButtonClick});
}

void VibrationButton::OnButtonClick() {
    // The setting changes before the pulse is requested, so the pulse falls under the new value:
    // switching on can be felt at once.
    VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
    VibrationManager::Vibrate(Engine::Services::HapticPattern::LightImpact);
    ShowVisuals(VibrationManager::CanVibrate());
}

void VibrationButton::ShowVisuals(bool canVibrate) {
    if (wiring.onStateVisuals) wiring.onStateVisuals->SetActive(canVibrate);
    if (wiring.offStateVisuals) wiring.offStateVisuals->SetActive(!canVibrate);
}

} // namespace Tarvio::UI::Buttons
