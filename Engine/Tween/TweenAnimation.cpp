/*
 * Eases one local property of its transform through a progress value: Awake builds a paused tween
 * that survives completion, and its setter, Apply, writes the transform.
 */
#include "Engine/Tween/TweenAnimation.h"

#include "Engine/Core/Transform.h"

namespace Engine {

void TweenAnimation::Awake() {
    Apply(0.f);
    tween_ = Tweens::To([this] { return progress_; }, [this](float p) { Apply(p); }, 1.f, duration)
                 .SetDelay(delay)
                 .SetEase(ease)
                 .SetUpdate(true)
                 .SetAutoKill(false)
                 .SetTarget(this);
    tween_.Pause();
}

void TweenAnimation::Restart() {
    tween_.Restart();
}

void TweenAnimation::PlayBackwards() {
    tween_.PlayBackwards();
}

void TweenAnimation::Apply(float progress) {
    progress_ = progress;
    // Progress is not clamped, so an overshooting ease goes past the end: 1.1 between 0 and 10
    // gives 11.
    const Vector3 value = from + (to - from) * progress;
    if (property == Property::LocalScale)
        GetTransform()->SetLocalScale(value);
    else
        GetTransform()->SetLocalPosition(value);
}

} // namespace Engine
