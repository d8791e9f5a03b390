/*
 * Brings the race timer to its resting place by one of two entrances, picked by level number on
 * each enable. Awake must record that place first, since both entrances end there and disabling
 * puts the timer back there. The sequence is kept so that it can be stopped, and its tweens hold
 * the timer weakly so they do not touch it once it is gone.
 */
#include "Runtime/UI/Hud/TimerAnimator.h"

#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

#include <algorithm>

namespace Tarvio::UI {

void TimerAnimator::Awake() {
    wiring.defaultAnchoredPosition = wiring.timerRectTransform->AnchoredPosition();
}

Engine::Tween TimerAnimator::MoveTo(Engine::Vector2 position, float duration) {
    Engine::Weak<Engine::UI::RectTransform> timer(wiring.timerRectTransform);
    return Engine::Tweens::To([timer] { return timer ? timer->AnchoredPosition() : Engine::Vector2{}; },
                              [timer](Engine::Vector2 p) {
                                  if (timer) timer->SetAnchoredPosition(p);
                              },
                              position, duration)
        .SetLink([timer] { return bool(timer); });
}

void TimerAnimator::OnEnable() {
    // The threshold level itself still gets the tutorial entrance: with 3 set, level 3 pulses and
    // level 4 slides in.
    if (wiring.showTimerLastLevelNumber < GameFlow::GameDataManager::CurrentLevel())
        DefaultEntrance();
    else
        TutorialEntrance();
}

void TimerAnimator::DefaultEntrance() {
    wiring.timerRectTransform->SetAnchoredPosition(wiring.defaultStartPointRect->AnchoredPosition());
    sequence_ = Engine::Sequence::Create();
    // The timer waits at its start point for 0.5 s, then takes 0.5 s to move.
    sequence_.Insert(0.5f, MoveTo(wiring.defaultAnchoredPosition, 0.5f).SetEase(Engine::Ease::OutQuad));
}

void TimerAnimator::TutorialEntrance() {
    Engine::Transform& t = *wiring.timerRectTransform->GetTransform();
    wiring.timerRectTransform->SetAnchoredPosition(wiring.tutorialStartPointRect->AnchoredPosition());
    // The pulse keeps its swing (1.3 to 1.5) but shrinks as a whole where the panels beside it
    // leave less room.
    const float top = PulseScaleLimit(1.5f);
    // Keeps the ratio of the swing: a top limited to 1.2 gives a bottom of 1.04.
    const float bottom = top * (1.3f / 1.5f);
    t.SetLocalScale({bottom, bottom, bottom});
    // Each loop is half a swing, hence the doubling: a show time of 3 s at 1 s per swing gives 6
    // loops of 0.5 s. The cast drops any part loop.
    const int loops = static_cast<int>(wiring.showTime / wiring.perLoopShowTime * 2.f);
    Engine::Weak<Engine::Transform> alive(&t);
    auto link = [alive] { return bool(alive); };
    sequence_ = Engine::Sequence::Create();
    sequence_.Append(Engine::DOScale(t, top, wiring.perLoopShowTime * 0.5f)
                         .SetEase(Engine::Ease::OutSine)
                         .SetLoops(loops, Engine::LoopType::Yoyo)
                         .SetLink(link));
    sequence_.Append(MoveTo(wiring.defaultAnchoredPosition, 0.65f).SetEase(Engine::Ease::InOutCubic));
    // Joined to the move, so the timer shrinks to its own size while it travels.
    sequence_.Join(Engine::DOScale(t, 1.f, 0.65f).SetEase(Engine::Ease::InOutCubic).SetLink(link));
}

float TimerAnimator::PulseScaleLimit(float wanted) const {
    Engine::Transform& t = *wiring.timerRectTransform->GetTransform();
    const Engine::Vector3 scale = t.LocalScale();
    // The bounds are measured at scale 1, as the limit is a multiple of the unscaled size; the
    // earlier scale is put back straight after.
    t.SetLocalScale(Engine::Vector3::One());
    const Engine::UI::Rect timer = wiring.timerRectTransform->ScreenBounds();
    t.SetLocalScale(scale);
    // An empty rectangle gives nothing to measure and would divide by zero below.
    if (timer.width <= 0.f || timer.height <= 0.f) return wanted;
    constexpr float gap = 6.f; // pixels left between the pulse and a panel
    const float cx = timer.x + timer.width * 0.5f, cy = timer.y + timer.height * 0.5f;
    float limit = wanted;
    for (const Engine::UI::RectTransform* panel : wiring.keepClearOf) {
        if (!panel) continue;
        const Engine::UI::Rect r = panel->ScreenBounds();
        // The scale at which the grown timer would reach the panel across (or up and down).
        const float across = std::max(r.x - cx, cx - (r.x + r.width)) - gap;
        const float upDown = std::max(r.y - cy, cy - (r.y + r.height)) - gap;
        // The larger axis decides, since a panel cleared on one axis cannot be overlapped. A timer
        // 200 wide centred at x 500, beside a panel starting at 626, has 126 - 6 = 120 pixels to
        // use, and 120 / 100 allows a scale of 1.2.
        const float reach = std::max(across / (timer.width * 0.5f), upDown / (timer.height * 0.5f));
        limit = std::min(limit, std::max(reach, 0.f));
    }
    // Never smaller than the timer's own size: at worst it pulses in place.
    return std::max(limit, 1.f);
}

void TimerAnimator::OnDisable() {
    // Stopped before the reset, or a running tween could move the timer away again.
    sequence_.Kill();
    wiring.timerRectTransform->SetAnchoredPosition(wiring.defaultAnchoredPosition);
    wiring.timerRectTransform->GetTransform()->SetLocalScale(Engine::Vector3::One());
}

} // namespace Tarvio::UI
