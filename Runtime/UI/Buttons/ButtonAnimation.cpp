/*
 * Finds the button in Awake, then on enable subscribes to its state changes and applies the
 * current state at once, so a look enabled late still matches.
 */
#include "Runtime/UI/Buttons/ButtonAnimation.h"

#include "Engine/Core/Log.h"

namespace Tarvio::UI::Buttons {

void ButtonAnimation::Awake() {
    if (!wiring.button) wiring.button = GetComponent<Button>();
}

void ButtonAnimation::OnEnable() {
    if (!wiring.button) {
        Engine::Log::Warning("Button not assigned!", this);
        SetEnabled(false);
        return;
    }
    ListenWhileEnabled(&wiring.button->onStateChanged, &ButtonAnimation::OnStateChanged);
    OnStateChanged(wiring.button->CurrentState());
}

} // namespace Tarvio::UI::Buttons
