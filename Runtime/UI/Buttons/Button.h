// The game's button: a visual state (normal, pressed, selected, disabled) published to its
// animation components, a click on the press or on the release over it (or a press of the keys
// or pad while it has the focus), and interaction switched off by its own flag or by an
// enclosing canvas group that forbids it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Focus.h"
#include "Engine/UI/PointerEvents.h"

#include <cstdint>

namespace Tarvio::UI::Buttons {

enum class ButtonState : int32_t { None = 0, Normal = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class TriggerType : int32_t { PointerDown = 0, PointerUp = 1 };

class Button : public Engine::Component,
               public Engine::UI::IPointerDownHandler,
               public Engine::UI::IPointerClickHandler,
               public Engine::UI::IPointerExitHandler,
               public Engine::UI::ISelectHandler,
               public Engine::UI::IDeselectHandler,
               public Engine::UI::ICanvasGroupChangedHandler,
               public Engine::UI::IFocusable {
public:
    // The click actions.
    Engine::Event<>& OnClick() { return onClick_; }
    ButtonState GetButtonState() const;
    bool Interactable() const { return IsInteractable(); }
    void SetInteractable(bool value);
    ButtonState CurrentState() const { return currentState_; }
    void SetCurrentState(ButtonState state);

    void Press();
    void RefreshState() { SetCurrentState(GetButtonState()); }
    bool IsInteractable() const { return isCanvasGroupInteractable_ && wiring.interactable; }

    void OnPointerDown(const Engine::UI::PointerEventData& data) override;
    void OnPointerClick(const Engine::UI::PointerEventData& data) override;
    void OnPointerExit(const Engine::UI::PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCanvasGroupChanged() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanFocus() const override { return IsActiveAndEnabled() && IsInteractable(); }
    void OnFocusPress() override { Press(); }
    Engine::UI::RectTransform* FocusFrame() const override { return wiring.focusFrame; }
    bool DefaultFocus() const override { return wiring.defaultFocus; }

    struct Wiring {
        bool interactable = true;
        TriggerType triggerType = TriggerType::PointerUp;
        // What the focus ring goes around when not the button itself (a screen-wide tap area
        // shows it around its caption).
        Engine::Optional<Engine::UI::RectTransform*> focusFrame = nullptr;
        // The screen's first focus.
        bool defaultFocus = false;
    };
    Wiring wiring;
    Engine::Event<ButtonState> onStateChanged;

private:
    Engine::Event<> onClick_;
    bool isCanvasGroupInteractable_ = true;
    bool isPointerDown_ = false;
    bool isSelected_ = false;
    ButtonState currentState_ = ButtonState::None;
};

} // namespace Tarvio::UI::Buttons
