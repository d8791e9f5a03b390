// A value between a minimum and a maximum shown as a fill rectangle stretched from one end of
// the slider (its anchors follow the value) and an optional handle at the fill's end. When
// interactable, pressing and dragging along it sets the value; with the focus, left and right
// (or down and up on an upright slider) step it by a tenth.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Focus.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public IPointerDownHandler, public IPointerUpHandler, public IFocusable {
public:
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float Value() const { return value_; }
    // Clamped (and rounded with whole numbers); announces a change.
    void SetValue(float v);
    // Without announcing it.
    void SetValueWithoutNotify(float v);
    // The value as 0..1 between minimum and maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return fillRect_; }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_; }
    void SetHandleRect(RectTransform* rect);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

    Event<float> OnValueChanged;

    bool CanFocus() const override { return interactable_ && IsActiveAndEnabled(); }
    void OnFocusPress() override {}
    bool OnFocusMove(MenuMove move) override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void Update() override;
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromScreenPoint(Vector2 point);

    float min_ = 0.f;
    float max_ = 1.f;
    float value_ = 0.f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    bool dragging_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    RectTransform* fillRect_ = nullptr;
    RectTransform* handleRect_ = nullptr;
};

} // namespace Engine::UI
