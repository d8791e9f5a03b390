/*
 * Picks the wording from the last used input device and rewrites both labels only when the button
 * name changes.
 */
#include "Runtime/UI/Screens/ControlHints.h"

#include "Engine/UI/Text.h"

namespace Tarvio::UI {

std::string ControlHints::HintText(const std::string& button) {
    return button.empty() ? "HOLD TO SPEED UP AND DRIFT, RELEASE TO GRIP"
                          : "HOLD " + button + " TO SPEED UP AND DRIFT, RELEASE TO GRIP";
}

std::string ControlHints::CallText(const std::string& button) {
    return button.empty() ? "TAP TO START" : "PRESS " + button + " TO START";
}

void ControlHints::Refresh() {
    using Engine::Input;
    const std::string button =
        Input::LastDevice() == Engine::InputDevice::Gamepad ? Input::PadHoldButtonName() : std::string();
    // The shown name starts as "-", which differs from the pointer's empty name, so the first
    // refresh for a pointer still writes the labels.
    if (button == shownButton_) return;
    shownButton_ = button;
    if (wiring.hint) wiring.hint->SetText(HintText(button));
    if (wiring.call) wiring.call->SetText(CallText(button));
}

} // namespace Tarvio::UI
