/*
 * Scales a list of targets in a staggered sequence, up for showing and down for hiding, through
 * one shared Cascade. The sequence is kept in a member so that stopping or destroying the
 * component can kill it.
 */
#include "Runtime/UI/Views/CascadeViewAnimationTween.h"

#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"

namespace ViewManagement::Samples::SampleAnimations {

void CascadeViewAnimationTween::Cascade(float from, float to, float duration, Engine::Ease ease,
                                        std::function<void()> onComplete) {
    tween_ = Engine::Sequence::Create();
    for (size_t i = 0; i < wiring.targets.size(); ++i) {
        Engine::Transform* target = wiring.targets[i];
        // Set at once for every target, so those whose turn has not come wait at the starting
        // scale.
        target->SetLocalScale({from, from, from});
        Engine::Weak<Engine::Transform> alive(target);
        // With three targets, an interval of 0.05 and a duration of 0.3, the tweens start at 0,
        // 0.05 and 0.1 and the last ends at 0.4 seconds. The link ties each tween to its target
        // still being alive.
        tween_.Insert(
            static_cast<float>(i) * wiring.interval,
            Engine::DOScale(*target, to, duration).SetEase(ease).SetLink([alive] { return bool(alive); }));
    }
    tween_.SetUpdate(true).OnComplete(std::move(onComplete));
}

void CascadeViewAnimationTween::OnShow(std::function<void()> onComplete) {
    Cascade(0.f, 1.f, wiring.showDuration, Engine::Ease::OutBack, std::move(onComplete));
}

void CascadeViewAnimationTween::OnHide(std::function<void()> onComplete) {
    // Zero means no hide animation: completion is called before returning and the scales stay as
    // they are.
    if (wiring.hideDuration == 0.f) {
        if (onComplete) onComplete();
        return;
    }
    Cascade(1.f, 0.f, wiring.hideDuration, Engine::Ease::OutQuad, std::move(onComplete));
}

} // namespace ViewManagement::Samples::SampleAnimations
