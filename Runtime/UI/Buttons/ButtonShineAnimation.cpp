#include "Runtime/UI/Buttons/ButtonShineAnimation.h"

namespace Zelvar::UI::Buttons {

void ButtonShineAnimation::OnStateChanged(Tarvio::UI::Buttons::ButtonState state) {
    if (!_shine) return;
    if (state == Tarvio::UI::Buttons::ButtonState::Disabled)
        _shine->StopShine();
    else
        _shine->StartShine();
}

} // namespace Zelvar::UI::Buttons
