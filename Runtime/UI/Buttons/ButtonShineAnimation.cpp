/*
 * Maps button states to the shine; moving between enabled states does not restart a sweep, since
 * StartShine ignores a running one.
 */
#include "Runtime/UI/Buttons/ButtonShineAnimation.h"

namespace Zelvar::UI::Buttons {

void ButtonShineAnimation::OnStateChanged(Tarvio::UI::Buttons::ButtonState state) {
    if (!target.shine) return;
    if (state == Tarvio::UI::Buttons::ButtonState::Disabled)
        target.shine->StopShine();
    else
        target.shine->StartShine();
}

} // namespace Zelvar::UI::Buttons
