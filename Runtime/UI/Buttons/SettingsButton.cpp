/*
 * Toggles the settings panel on a click or on Escape and spins the icon with each toggle. The
 * panel's own IsOpened picks the direction, so the button keeps no flag that could disagree with
 * it.
 */
#include "Runtime/UI/Buttons/SettingsButton.h"

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"

namespace Tarvio::UI::Buttons {

void SettingsButton::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &SettingsButton::OnButtonClick);
}

void SettingsButton::OnDestroy() {
    rotateTween_.Kill();
}

void SettingsButton::Update() {
    // The open check comes first, so Escape can close the panel but never open it.
    if (wiring.settingsPanel->IsOpened() && Engine::Input::GetKeyDown(Engine::Key::Escape)) OnButtonClick();
}

void SettingsButton::OnButtonClick() {
    SettingsPanel* panel = wiring.settingsPanel;
    if (panel->IsOpened()) {
        TurnIcon(360.f);
        panel->Hide();
    } else {
        TurnIcon(-360.f);
        panel->Show();
    }
}

void SettingsButton::TurnIcon(float degrees) {
    // A turn still running ends where it was going before the next one starts.
    rotateTween_.Kill(true);
    Engine::Transform* icon = wiring.iconRectTransform->GetTransform();
    const Engine::Quaternion start = icon->LocalRotation();
    // The tween runs on a plain angle because a rotation of 360 degrees ends where it began and
    // would leave nothing to interpolate. Both lambdas share the value, which outlives this call.
    auto angle = std::make_shared<float>(0.f);
    rotateTween_ =
        Engine::Tweens::To([angle] { return *angle; },
                           [icon, start, angle](float a) {
                               *angle = a;
                               // Each step is applied to the captured start, not to the previous
                               // step, so angles do not accumulate.
                               icon->SetLocalRotation(start * Engine::Quaternion::Euler(0.f, 0.f, a));
                           },
                           degrees, IconTurnSeconds)
            .SetTarget(this);
}

} // namespace Tarvio::UI::Buttons
