#include "Runtime/UI/Screens/ControlHints.h"

#include "Engine/Core/Localization.h"
#include "Engine/UI/Text.h"

namespace Tarvio::UI {

namespace {
const char* HintKey(const std::string& button) {
    return button.empty() ? "pregame.hint" : "pregame.hint_button";
}
const char* CallKey(const std::string& button) {
    return button.empty() ? "pregame.start" : "pregame.start_button";
}
} // namespace

void ControlHints::Show(Engine::UI::Text* hint, Engine::UI::Text* call, const std::string& button) {
    // The pad's button name ("A", "CROSS") as the player's language calls it.
    const std::string name = Engine::Localization::Content(button);
    if (hint) hint->SetTextKey(HintKey(button), {{"button", name}});
    if (call) call->SetTextKey(CallKey(button), {{"button", name}});
}

void ControlHints::Refresh() {
    using Engine::Input;
    const std::string button =
        Input::LastDevice() == Engine::InputDevice::Gamepad ? Input::PadHoldButtonName() : std::string();
    if (button == shownButton_) return;
    shownButton_ = button;
    Show(wiring.hint, wiring.call, button);
}

} // namespace Tarvio::UI
