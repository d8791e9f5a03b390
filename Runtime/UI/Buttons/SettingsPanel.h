// The settings panel: slides down into view (to vertical position 0) when shown and back up to
// `startPosition` when hidden; a panel enabled while open slides closed.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"

namespace Tarvio::UI::Buttons {

class SettingsPanel : public Engine::Component {
public:
    void OnEnable() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    bool IsOpened() const { return isOpened_; }

    struct Wiring {
        // The hidden vertical anchored position.
        float startPosition = 0.f;
        float duration = 0.25f;
        Engine::Ease showEase = Engine::Ease::OutBack;
        Engine::Ease hideEase = Engine::Ease::InBack;
        Engine::UI::RectTransform* rectTransform = nullptr;
    } wiring;

private:
    void SlideTo(float y, Engine::Ease ease);

    Engine::Tween moveTween_;
    bool isOpened_ = false;
};

} // namespace Tarvio::UI::Buttons
