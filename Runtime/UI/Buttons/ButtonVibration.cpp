/*
 * Listens to the button's clicks from Awake to OnDestroy, regardless of the component being
 * disabled in between, and asks the vibration manager for the wired pattern.
 */
#include "Runtime/UI/Buttons/ButtonVibration.h"

#include "Runtime/Framework/Vibration/VibrationManager.h"

namespace Tarvio::UI::Buttons {

void ButtonVibration::Awake() {
    if (wiring.button) wiring.button->OnClick().Add({this, &ButtonVibration::OnButtonClicked});
}

void ButtonVibration::OnDestroy() {
    if (wiring.button) wiring.button->OnClick().Remove({this, &ButtonVibration::OnButtonClicked});
}

void ButtonVibration::OnButtonClicked() {
    Corvex::Scripts::Systems::VibrationManager::Vibrate(wiring.vibrationType);
}

} // namespace Tarvio::UI::Buttons
