#include "Runtime/UI/Buttons/Button.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace Tarvio::UI::Buttons {

ButtonState Button::GetButtonState() const {
    if (!IsInteractable()) return ButtonState::Disabled;
    if (isPointerDown) return ButtonState::Pressed;
    if (isSelected) return ButtonState::Selected;
    return ButtonState::Normal;
}

void Button::SetInteractable(bool value) {
    interactable = value;
    RefreshState();
}

void Button::SetCurrentState(ButtonState state) {
    if (state == currentState) return;
    currentState = state;
    onStateChanged.Invoke(state);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const Engine::UI::PointerEventData& data) {
    isPointerDown = true;
    RefreshState();
    if (data.IsPrimary() && triggerType == TriggerType::PointerDown) Press();
}

void Button::OnPointerClick(const Engine::UI::PointerEventData& data) {
    isPointerDown = false;
    RefreshState();
    if (data.IsPrimary() && triggerType == TriggerType::PointerUp) Press();
}

void Button::OnPointerExit(const Engine::UI::PointerEventData&) {
    isPointerDown = false;
    RefreshState();
}

void Button::OnSelect() {
    isSelected = true;
    RefreshState();
}

void Button::OnDeselect() {
    isSelected = false;
    RefreshState();
}

void Button::OnCanvasGroupChanged() {
    // The nearest groups decide; one that ignores its parents ends the walk.
    isCanvasGroupInteractable = Engine::UI::CanvasGroup::Resolve(*GetGameObject()).interactable;
    RefreshState();
}

void Button::OnEnable() {
    isCanvasGroupInteractable = Engine::UI::CanvasGroup::Resolve(*GetGameObject()).interactable;
    RefreshState();
}

void Button::OnDisable() {
    isPointerDown = false;
    isSelected = false;
}

} // namespace Tarvio::UI::Buttons
