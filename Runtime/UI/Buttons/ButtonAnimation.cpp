#include "Runtime/UI/Buttons/ButtonAnimation.h"

#include "Engine/Core/Log.h"

namespace Tarvio::UI::Buttons {

void ButtonAnimation::Awake() {
    if (!button) button = GetComponent<Button>();
}

void ButtonAnimation::OnEnable() {
    if (!button) {
        Engine::Log::Warning("Button not assigned!", this);
        SetEnabled(false);
        return;
    }
    button->onStateChanged.Add({this, &ButtonAnimation::OnStateChanged});
    OnStateChanged(button->CurrentState());
}

void ButtonAnimation::OnDisable() {
    if (button) button->onStateChanged.Remove({this, &ButtonAnimation::OnStateChanged});
}

} // namespace Tarvio::UI::Buttons
