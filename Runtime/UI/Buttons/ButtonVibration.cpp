/*
 * Hooks the wired button's click in Awake, so the button must be set by then, and requests the
 * wired haptic pattern.
 */
#include "Runtime/UI/Buttons/ButtonVibration.h"

#include "Runtime/Framework/Vibration/VibrationManager.h"

namespace Tarvio::UI::Buttons {

void ButtonVibration::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &ButtonVibration::OnButtonClicked);
}

void ButtonVibration::OnButtonClicked() {
    Corvex::Scripts::Systems::VibrationManager::Vibrate(wiring.vibrationType);
}

} // namespace Tarvio::UI::Buttons
