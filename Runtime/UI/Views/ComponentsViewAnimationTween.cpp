/*
 * Plays a set of existing tweens forwards or backwards and reports completion through a separate
 * delayed call, not through the tweens themselves. The delay is the longest tween's time, capped
 * by the wiring, and that call is what OnStop cancels.
 */
#include "Runtime/UI/Views/ComponentsViewAnimationTween.h"

#include <algorithm>

namespace ViewManagement::Samples::SampleAnimations {

void ComponentsViewAnimationTween::Awake() {
    maxTweenDuration_ = LongestTween();
}

// Counts each tween's delay as well as its duration, skipping nulls; an empty list gives 0.
float ComponentsViewAnimationTween::LongestTween() const {
    float longest = 0.f;
    for (const Engine::TweenAnimation* tween : wiring.tweens)
        if (tween) longest = std::max(longest, tween->DelayPlusDuration());
    return longest;
}

void ComponentsViewAnimationTween::OnShow(std::function<void()> onComplete) {
    for (Engine::TweenAnimation* tween : wiring.tweens)
        if (tween) tween->Restart();
    // Uses the length measured in Awake. With a cap of 3, a longest tween of 1.2 completes after
    // 1.2 seconds and one of 5 after 3, though that tween plays on.
    actionTween_ = Engine::Tweens::DelayedCall(std::min(wiring.maxShowDuration, maxTweenDuration_),
                                               std::move(onComplete))
                       .SetUpdate(true);
}

void ComponentsViewAnimationTween::OnHide(std::function<void()> onComplete) {
    for (Engine::TweenAnimation* tween : wiring.tweens)
        if (tween) tween->PlayBackwards();
    // Measures the tweens afresh here instead of using the value from Awake.
    actionTween_ =
        Engine::Tweens::DelayedCall(std::min(wiring.maxHideDuration, LongestTween()), std::move(onComplete))
            .SetUpdate(true);
}

} // namespace ViewManagement::Samples::SampleAnimations
