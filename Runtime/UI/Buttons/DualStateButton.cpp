#include "Runtime/UI/Buttons/DualStateButton.h"

namespace Tarvio::UI::Buttons {

void DualStateButton::Awake() {
    // Only shown: creating the button must not save or announce the setting.
    DualStateButton::SetActivationState(SavedState());
    if (button) button->OnClick().Add({this, &DualStateButton::OnButtonPressed});
}

void DualStateButton::OnDestroy() {
    if (button) button->OnClick().Remove({this, &DualStateButton::OnButtonPressed});
}

void DualStateButton::SetActivationState(bool isActiveNow) {
    ActivationState = isActiveNow;
    if (!buttonImage) return;
    auto it = statesSprites.find(isActiveNow);
    if (it != statesSprites.end()) buttonImage->SetSprite(it->second);
}

void DualStateButton::ChangeActivationState(bool isActiveNow) {
    if (isActiveNow != ActivationState) SetActivationState(isActiveNow);
}

} // namespace Tarvio::UI::Buttons
