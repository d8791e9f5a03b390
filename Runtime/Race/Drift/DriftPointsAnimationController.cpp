/*
 * Moves, counts and fades the floating points label of a drift combo. AnimateDriftPoints eases a
 * transform through the world, and LateUpdate projects that place onto the screen for the text and
 * its backing panel. Fades are tweens on the alpha held in textColor_, which both graphics follow.
 * InitializeController has to come first, since AnimateDriftPoints does nothing without settings.
 */
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"

#include <algorithm>

namespace Tarvio::Race {

// The panel's alpha is read before the label is hidden, because SetTextColor overwrites it. The
// panel must therefore still have its full alpha when this runs.
void DriftPointsAnimationController::InitializeController(DriftPointsSettingsSo* settings) {
    driftPointsSettings_ = settings;
    if (wiring.pointsText) textColor_ = wiring.pointsText->GetColor();
    if (wiring.backing) backingAlpha_ = wiring.backing->GetColor().a;
    SetTextColor(GetTransparencyColor(textColor_, 0.f));
}

// Closes a share of the remaining gap on each call: at a speed of 5 and a step of 0.02 s the label
// covers 10% of the distance left. The clamp keeps a long step from overshooting the target
// position.
void DriftPointsAnimationController::AnimateDriftPoints(Engine::Vector3 targetPointsPos, int targetValue) {
    if (!driftPointsSettings_) return;
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform* label = LabelTransform();
    label->SetPosition(
        Engine::Vector3::Lerp(label->Position(), targetPointsPos,
                              Engine::Mathf::Clamp01(driftPointsSettings_->PointsPositionLerpSpeed() * dt)));
    currentPointsValue_ = Engine::Mathf::Lerp(currentPointsValue_, static_cast<float>(targetValue),
                                              driftPointsSettings_->PointsValueLerpSpeed() * dt);
    SetText(GetPointsString(currentPointsValue_));
}

void DriftPointsAnimationController::HandleChangedActivationState(
    bool isActive, std::function<void()> onFullyCompletedCallback, bool fastShow, float fastShowTime) {
    // A repeated request leaves the running fade alone instead of restarting it.
    if (!CheckChangedCurrentActivationState(isActive)) return;
    // An older fade would keep writing the same alpha against the new one.
    Engine::TweenRunner::KillAll(this);
    const float duration = fastShow ? fastShowTime : GetFadeTime(isActive);
    // InQuart follows the fourth power of time, so halfway through a full fade-in the alpha is
    // only about 0.06, and halfway through a full fade-out it is still about 0.94.
    Engine::Tweens::To([this] { return textColor_.a; },
                       [this](float a) { SetTextColor(GetTransparencyColor(textColor_, a)); },
                       isActive ? 1.f : 0.f, duration)
        .SetEase(Engine::Ease::InQuart)
        .SetTarget(this)
        .OnComplete([callback = std::move(onFullyCompletedCallback)] {
            if (callback) callback();
        });
}

void DriftPointsAnimationController::LateUpdate() {
    if (!wiring.pointsText) return;
    Engine::Camera* camera = Engine::Camera::Main();
    auto* rect = wiring.pointsText->GetComponent<Engine::UI::RectTransform>();
    auto* canvas = wiring.pointsText->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    if (!camera || !rect || !canvas || canvas->ScaleFactor() <= 0.f) return;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const Engine::Vector3 screen = camera->WorldToScreenPoint(
        LabelTransform()->Position(), Engine::Screen::Width(), Engine::Screen::Height());
    const Engine::ScreenZone& zone = wiring.screenZone;
    // The label is kept whole on screen, however narrow: its centre stays half its size (the
    // backing's, when it has one) inside each edge, and in the zone where there is room.
    auto* sized = wiring.backing ? wiring.backing->GetComponent<Engine::UI::RectTransform>() : rect;
    // SizeDelta is in canvas units and the projected point in pixels, so the half size is brought
    // to pixels here. The kept point is divided by the same factor before it is assigned, which is
    // why a scale of zero is turned away above.
    const Engine::Vector2 half =
        (sized ? sized->SizeDelta() : Engine::Vector2{}) * (canvas->ScaleFactor() * 0.5f);
    auto keep = [](float at, float low, float high, float halfSize, float side) {
        // On a 1000-pixel side with a zone from 0.05 to 0.95 and a half size of 120, the limits
        // are 120 and 880. When the label is too big for any place to fit, lo passes hi and it is
        // centred on that side.
        const float lo = std::max(low, halfSize), hi = std::min(high, side - halfSize);
        return lo <= hi ? Engine::Mathf::Clamp(at, lo, hi) : side * 0.5f;
    };
    const Engine::Vector2 kept{keep(screen.x, zone.left * width, zone.right * width, half.x, width),
                               keep(screen.y, zone.bottom * height, zone.top * height, half.y, height)};
    rect->SetAnchoredPosition(kept / canvas->ScaleFactor());
    if (wiring.backing)
        if (auto* backing = wiring.backing->GetComponent<Engine::UI::RectTransform>())
            backing->SetAnchoredPosition(kept / canvas->ScaleFactor());
}

// Jumps without easing. currentPointsValue_ takes the value too, so the next AnimateDriftPoints
// counts from here and not from the last combo's number.
void DriftPointsAnimationController::ResetDriftPoints(Engine::Vector3 resetPosition, float resetValue) {
    LabelTransform()->SetPosition(resetPosition);
    SetText(GetPointsString(resetValue));
    currentPointsValue_ = resetValue;
}

// The fade's lambdas hold a raw this, so OnDestroy relies on this call to stop them. Colour and
// activation state stay as they were.
void DriftPointsAnimationController::ToDefaultState() {
    Engine::TweenRunner::KillAll(this);
}

// Truncates rather than rounds: 99.7 reads "+ 99".
std::string DriftPointsAnimationController::GetPointsString(float value) {
    return "+ " + std::to_string(static_cast<long long>(value));
}

// The fade-out lasts the bonus loss time because DriftPointsController clears the combo when that
// fade completes, so this also sets how long a combo survives.
float DriftPointsAnimationController::GetFadeTime(bool fadeIn) const {
    if (fadeIn) return FadeInTime;
    return driftPointsSettings_ ? driftPointsSettings_->BonusLossTime() : 0.f;
}

bool DriftPointsAnimationController::CheckChangedCurrentActivationState(bool isActive) {
    const bool changed = isActive != isActiveNow_;
    isActiveNow_ = isActive;
    return changed;
}

Engine::Transform* DriftPointsAnimationController::LabelTransform() const {
    return wiring.pointsTransform ? wiring.pointsTransform.Get() : GetTransform();
}

void DriftPointsAnimationController::SetText(std::string text) {
    // Counting calls this on every step, but the text component is touched only when the whole
    // number changes.
    if (text == text_) return;
    text_ = std::move(text);
    if (wiring.pointsText) wiring.pointsText->SetText(text_);
}

void DriftPointsAnimationController::SetTextColor(Engine::Color color) {
    textColor_ = color;
    if (wiring.pointsText) wiring.pointsText->SetColor(textColor_);
    if (wiring.backing) {
        Engine::Color panel = wiring.backing->GetColor();
        // The panel fades in proportion to its own alpha: one of 0.6 behind text at 0.5 is drawn
        // at 0.3.
        panel.a = backingAlpha_ * color.a;
        wiring.backing->SetColor(panel);
    }
}

} // namespace Tarvio::Race
