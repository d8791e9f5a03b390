/*
 * Eases the object's local scale towards a target chosen by the latest state change, one step per
 * Update. Awake records the resting scale that targets multiply and OnDisable restores.
 */
#include "Runtime/UI/Buttons/ButtonScaleAnimation.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Tween/Ease.h"

namespace Tarvio::UI::Buttons {

void ButtonScaleAnimation::Awake() {
    ButtonAnimation::Awake();
    defaultScale_ = GetTransform()->LocalScale();
}

void ButtonScaleAnimation::OnDisable() {
    running_ = false;
    GetTransform()->SetLocalScale(defaultScale_);
}

void ButtonScaleAnimation::OnStateChanged(ButtonState state) {
    // Starting from the current scale lets a release halfway through a press turn back without a
    // jump.
    from_ = GetTransform()->LocalScale();
    to_ = defaultScale_ * (state == ButtonState::Pressed ? tuning.pressedScale : tuning.normalScale);
    elapsed_ = 0.f;
    running_ = true;
}

void ButtonScaleAnimation::Update() {
    if (!running_) return;
    // Checked before the division below, so a zero duration lands directly on the target.
    if (elapsed_ >= tuning.duration) {
        GetTransform()->SetLocalScale(to_);
        running_ = false;
        return;
    }
    elapsed_ += Engine::Time::DeltaTime();
    const float t =
        Engine::Mathf::Clamp01(Engine::EvaluateEase(Engine::Ease::InOutSine, elapsed_ / tuning.duration));
    GetTransform()->SetLocalScale(from_ + (to_ - from_) * t);
}

} // namespace Tarvio::UI::Buttons
