#include "Runtime/UI/Buttons/DualStateButton.h"

namespace Tarvio::UI::Buttons {

void DualStateButton::Awake() {
    // Only shown: creating the button must not save or announce the setting.
    DualStateButton::SetActivationState(SavedState());
    ListenWhileAlive(&wiring.button->OnClick(), &DualStateButton::OnButtonPressed);
}

void DualStateButton::SetActivationState(bool isActiveNow) {
    activationState_ = isActiveNow;
    auto it = wiring.statesSprites.find(isActiveNow);
    if (it != wiring.statesSprites.end()) wiring.buttonImage->SetSprite(it->second);
}

void DualStateButton::ChangeActivationState(bool isActiveNow) {
    if (isActiveNow != activationState_) SetActivationState(isActiveNow);
}

} // namespace Tarvio::UI::Buttons
