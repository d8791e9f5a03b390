/*
 * Slides the panel vertically with a single tween. The open flag flips as a slide begins, so
 * IsOpened tells where the panel is heading, not where it is. Show and Hide ignore repeats and
 * kill the running slide, so a reversal sets off from the current position.
 */
#include "Runtime/UI/Buttons/SettingsPanel.h"

#include "Engine/Core/ScreenVisits.h"

namespace Tarvio::UI::Buttons {

void SettingsPanel::OnEnable() {
    moveTween_.Kill();
    Hide();
}

void SettingsPanel::OnDestroy() {
    moveTween_.Kill();
}

void SettingsPanel::Show() {
    if (isOpened_) return;
    moveTween_.Kill();
    isOpened_ = true;
    Engine::ScreenVisits::Reached("settings");
    SlideTo(0.f, wiring.showEase);
}

void SettingsPanel::Hide() {
    if (!isOpened_) return;
    moveTween_.Kill();
    isOpened_ = false;
    SlideTo(wiring.startPosition, wiring.hideEase);
}

void SettingsPanel::SlideTo(float y, Engine::Ease ease) {
    Engine::UI::RectTransform* rect = wiring.rectTransform;
    // Without a rectangle the open flag still changes, but nothing moves.
    if (!rect) return;
    moveTween_ = Engine::Tweens::To([rect] { return rect->AnchoredPosition().y; },
                                    [rect](float v) {
                                        // Reads x afresh on each step so that only y is animated.
                                        Engine::Vector2 p = rect->AnchoredPosition();
                                        rect->SetAnchoredPosition({p.x, v});
                                    },
                                    y, wiring.duration)
                     .SetEase(ease)
                     .SetTarget(this);
}

} // namespace Tarvio::UI::Buttons
