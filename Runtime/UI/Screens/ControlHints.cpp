/*
 * Refresh runs on enable and on each update, builds a tag from the last input device and its
 * button name, and rewrites the two texts only when that tag differs from the stored one. The
 * keyboard's wording is set in Refresh itself, while pad and pointer wording goes through the
 * static Show, which needs no component.
 */
#include "Runtime/UI/Screens/ControlHints.h"

#include "Engine/Core/Localization.h"
#include "Engine/Input/HoldKey.h"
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
    const Engine::InputDevice device = Input::LastDevice();
    const bool keyboard = device == Engine::InputDevice::Keyboard;
    // The keyboard's words name its hold key, which the player may have changed.
    const std::string button = device == Engine::InputDevice::Gamepad ? Input::PadHoldButtonName()
                               : keyboard                             ? Engine::HoldKey::DisplayName()
                                                                      : std::string();
    // The prefix keeps a key and a pad button of the same name apart: "key:A" is not "pad:A". The
    // pointer gives a bare "pad:". None of these equals the initial "-", so the first call always
    // writes.
    const std::string shown = (keyboard ? "key:" : "pad:") + button;
    if (shown == shownButton_) return;
    shownButton_ = shown;
    if (!keyboard) {
        Show(wiring.hint, wiring.call, button);
        return;
    }
    wiring.hint->SetTextKey("pregame.hint_key", {{"key", button}});
    wiring.call->SetTextKey("pregame.start_key");
}

} // namespace Tarvio::UI
