/*
 * Flips the vibration setting on each click and picks one of two visuals, reading the state from
 * VibrationManager each time instead of keeping a copy.
 */
#include "Runtime/UI/Buttons/VibrationButton.h"

#include "Runtime/Framework/Vibration/VibrationManager.h"

namespace Tarvio::UI::Buttons {

using Corvex::Scripts::Systems::VibrationManager;

void VibrationButton::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &VibrationButton::OnButtonClick);
    ShowVisuals(VibrationManager::CanVibrate());
}

void VibrationButton::OnButtonClick() {
    VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
    // Requested after the flip, so the new setting decides whether it is felt.
    VibrationManager::Vibrate(Engine::Services::HapticPattern::LightImpact);
    ShowVisuals(VibrationManager::CanVibrate());
}

void VibrationButton::ShowVisuals(bool canVibrate) {
    wiring.onStateVisuals->SetActive(canVibrate);
    wiring.offStateVisuals->SetActive(!canVibrate);
}

} // namespace Tarvio::UI::Buttons
