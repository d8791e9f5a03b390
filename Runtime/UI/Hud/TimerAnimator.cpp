/*
 * Plays the timer's entrance on enable, choosing between two tween sequences by the current level.
 * Awake records the resting position, both entrances end there, and OnDisable restores it. The
 * sequence is kept so that it can be stopped midway.
 */
#include "Runtime/UI/Hud/TimerAnimator.h"

#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::UI {

void TimerAnimator::Awake() {
    // Has to be read before an entrance moves the timer, or the start point would become the
    // resting place.
    if (wiring.timerRectTransform)
        wiring.defaultAnchoredPosition = wiring.timerRectTransform->AnchoredPosition();
}

Engine::Tween TimerAnimator::MoveTo(Engine::Vector2 position, float duration) {
    // The tween outlives this call, so it holds the timer weakly and ends through the link once
    // the timer is gone.
    Engine::Weak<Engine::UI::RectTransform> timer(wiring.timerRectTransform);
    return Engine::Tweens::To([timer] { return timer ? timer->AnchoredPosition() : Engine::Vector2{}; },
                              [timer](Engine::Vector2 p) {
                                  if (timer) timer->SetAnchoredPosition(p);
                              },
                              position, duration)
        .SetLink([timer] { return bool(timer); });
}

void TimerAnimator::OnEnable() {
    if (!wiring.timerRectTransform) return;
    // With the default of 2, levels 1 and 2 get the tutorial entrance and level 3 onwards the
    // default one.
    if (wiring.showTimerLastLevelNumber < GameFlow::GameDataManager::CurrentLevel())
        DefaultEntrance();
    else
        TutorialEntrance();
}

void TimerAnimator::DefaultEntrance() {
    if (wiring.defaultStartPointRect)
        wiring.timerRectTransform->SetAnchoredPosition(wiring.defaultStartPointRect->AnchoredPosition());
    sequence_ = Engine::Sequence::Create();
    // Waits half a second at the start point, then moves for half a second.
    sequence_.Insert(0.5f, MoveTo(wiring.defaultAnchoredPosition, 0.5f).SetEase(Engine::Ease::OutQuad));
}

void TimerAnimator::TutorialEntrance() {
    Engine::Transform& t = *wiring.timerRectTransform->GetTransform();
    if (wiring.tutorialStartPointRect)
        wiring.timerRectTransform->SetAnchoredPosition(wiring.tutorialStartPointRect->AnchoredPosition());
    t.SetLocalScale({1.3f, 1.3f, 1.3f});
    // Each pulse is two legs, out and back: 4 seconds at 1 second a pulse gives 8 legs of 0.5
    // seconds. An even number ends back at scale 1.3, an odd one at 1.5.
    const int loops = static_cast<int>(wiring.showTime / wiring.perLoopShowTime * 2.f);
    Engine::Weak<Engine::Transform> alive(&t);
    auto link = [alive] { return bool(alive); };
    sequence_ = Engine::Sequence::Create();
    sequence_.Append(Engine::DOScale(t, 1.5f, wiring.perLoopShowTime * 0.5f)
                         .SetEase(Engine::Ease::OutSine)
                         .SetLoops(loops, Engine::LoopType::Yoyo)
                         .SetLink(link));
    sequence_.Append(MoveTo(wiring.defaultAnchoredPosition, 0.65f).SetEase(Engine::Ease::InOutCubic));
    // Joined to the move, so the timer shrinks to normal size while it travels.
    sequence_.Join(Engine::DOScale(t, 1.f, 0.65f).SetEase(Engine::Ease::InOutCubic).SetLink(link));
}

void TimerAnimator::OnDisable() {
    // Killed before the reset, or a running tween could move the timer again afterwards.
    sequence_.Kill();
    if (!wiring.timerRectTransform) return;
    wiring.timerRectTransform->SetAnchoredPosition(wiring.defaultAnchoredPosition);
    wiring.timerRectTransform->GetTransform()->SetLocalScale(Engine::Vector3::One());
}

} // namespace Tarvio::UI
