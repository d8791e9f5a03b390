/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer and
 * focus input both end in SetValue, which clamps, redraws and then announces, but only on a real
 * change. Drawing works from the value's 0..1 fraction of the range, and dragging turns a screen
 * point back into that fraction. A press starts a drag that Update then follows by polling the
 * pointer.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace Engine::UI {

namespace {
// The result indexes a Vector2: 0 for x, 1 for y.
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
} // namespace

float Slider::Clamped(float v) const {
    // The bounds are sorted because the minimum may exceed the maximum, for instance while the two
    // setters are called in turn.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
    // SetValue returns early when the value still fits, yet its fraction has moved: 5 is half of
    // 0..10 but a quarter of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    SetValue(value_);
}

void Slider::SetValue(float v) {
    const float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    // The visuals are updated before the event, so listeners find the slider already in its new
    // state.
    UpdateVisuals();
    OnValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it shows as an empty slider.
    if (max_ == min_) return 0.f;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * Mathf::Clamp01(t));
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction_);
    const float t = NormalizedValue();
    if (fillRect_) {
        Vector2 min = fillRect_->AnchorMin(), max = fillRect_->AnchorMax();
        // Only the slider's own axis is changed. At t = 0.25 the fill spans 0..0.25, or 0.75..1
        // when reversed.
        min[axis] = Reversed(direction_) ? 1.f - t : 0.f;
        max[axis] = Reversed(direction_) ? 1.f : t;
        fillRect_->SetAnchors(min, max);
    }
    if (handleRect_) {
        const float at = Reversed(direction_) ? 1.f - t : t;
        Vector2 min = handleRect_->AnchorMin(), max = handleRect_->AnchorMax();
        // Equal anchors leave no span, so the handle's length along this axis comes from its size
        // delta alone.
        min[axis] = max[axis] = at;
        handleRect_->SetAnchors(min, max);
    }
}

void Slider::SetFromScreenPoint(Vector2 point) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Vector2 local = rt->LocalToScreen().Inverse().Apply(point);
    const Rect r = rt->GetRect();
    const int axis = AxisOf(direction_);
    const float extent = r.Size()[axis];
    if (extent <= 0.f) return;
    // The rectangle is relative to the pivot, hence the subtraction: at width 200 with a centred
    // pivot, local x 50 gives (50 + 100) / 200 = 0.75.
    float t = (local[axis] - r.Min()[axis]) / extent;
    if (Reversed(direction_)) t = 1.f - t;
    SetNormalizedValue(t);
}

bool Slider::OnFocusMove(MenuMove move) {
    const bool upright =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const MenuMove less = upright ? MenuMove::Down : MenuMove::Left;
    const MenuMove more = upright ? MenuMove::Up : MenuMove::Right;
    if (move != less && move != more) return false;
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    const float step = wholeNumbers_ ? 1.f : (max_ - min_) * 0.1f;
    // Moves follow the screen, not the value: Right on a right-to-left slider lowers the value.
    // SetValue holds the result within the range.
    SetValue(value_ + ((move == more) != reversed ? step : -step));
    return true;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (!interactable_ || !data.IsPrimary() || !CanvasGroup::Resolve(*GetGameObject()).interactable) return;
    dragging_ = true;
    SetFromScreenPoint(data.position);
}

void Slider::OnPointerUp(const PointerEventData&) {
    dragging_ = false;
}

void Slider::Update() {
    if (!dragging_) return;
    // Polling also ends a drag whose release never reached OnPointerUp.
    if (!Input::ScreenPointerHeld()) {
        dragging_ = false;
        return;
    }
    SetFromScreenPoint(Input::PointerPosition());
}

} // namespace Engine::UI
