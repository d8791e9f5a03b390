// The button that opens and closes the settings panel; its icon turns a full turn one way when
// the panel opens and the other way when it closes. Escape (the pad's B) folds an open panel.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Buttons/Button.h"
#include "Runtime/UI/Buttons/SettingsPanel.h"

namespace Tarvio::UI::Buttons {

class SettingsButton : public Engine::Component {
public:
    static constexpr float IconTurnSeconds = 0.4f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnButtonClick();

    struct Wiring {
        Button* button = nullptr;
        Engine::UI::RectTransform* iconRectTransform = nullptr;
        SettingsPanel* settingsPanel = nullptr;
    } wiring;

private:
    // A full turn about the icon's own z axis, added to its rotation: +360 degrees or -360.
    void TurnIcon(float degrees);

    Engine::Tween rotateTween_;
};

} // namespace Tarvio::UI::Buttons
