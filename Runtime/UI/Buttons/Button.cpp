/*
 * Turns pointer, selection and canvas group events into flags, derives one state from them and
 * publishes it when it changes. Handlers set their flag first and then refresh; clicks go through
 * Press, which checks again that the button may act.
 */
#include "Runtime/UI/Buttons/Button.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace Tarvio::UI::Buttons {

ButtonState Button::GetButtonState() const {
    // The order is the priority: a disabled button shows Disabled even while held, and a pressed
    // one hides its selection.
    if (!IsInteractable()) return ButtonState::Disabled;
    if (isPointerDown_) return ButtonState::Pressed;
    if (isSelected_) return ButtonState::Selected;
    return ButtonState::Normal;
}

void Button::SetInteractable(bool value) {
    wiring.interactable = value;
    RefreshState();
}

void Button::SetCurrentState(ButtonState state) {
    // The initial None is not a state GetButtonState returns, so the first refresh gets through
    // and is published.
    if (state == currentState_) return;
    currentState_ = state;
    onStateChanged.Invoke(state);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerDown(const Engine::UI::PointerEventData& data) {
    isPointerDown_ = true;
    RefreshState();
    if (data.IsPrimary() && wiring.triggerType == TriggerType::PointerDown) Press();
}

void Button::OnPointerClick(const Engine::UI::PointerEventData& data) {
    isPointerDown_ = false;
    RefreshState();
    if (data.IsPrimary() && wiring.triggerType == TriggerType::PointerUp) Press();
}

void Button::OnPointerExit(const Engine::UI::PointerEventData&) {
    isPointerDown_ = false;
    RefreshState();
}

void Button::OnSelect() {
    isSelected_ = true;
    RefreshState();
}

void Button::OnDeselect() {
    isSelected_ = false;
    RefreshState();
}

void Button::OnCanvasGroupChanged() {
    // The nearest groups decide; one that ignores its parents ends the walk.
    isCanvasGroupInteractable_ = Engine::UI::CanvasGroup::Resolve(*GetGameObject()).interactable;
    RefreshState();
}

void Button::OnEnable() {
    isCanvasGroupInteractable_ = Engine::UI::CanvasGroup::Resolve(*GetGameObject()).interactable;
    RefreshState();
}

void Button::OnDisable() {
    // Clears the flags without publishing; the refresh in OnEnable announces the resulting state.
    isPointerDown_ = false;
    isSelected_ = false;
}

} // namespace Tarvio::UI::Buttons
