#include "Runtime/UI/Views/CascadeViewAnimationTween.h"

#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"

namespace ViewManagement::Samples::SampleAnimations {

void CascadeViewAnimationTween::Cascade(float from, float to, float duration, Engine::Ease ease,
                                        std::function<void()> onComplete) {
    tween = Engine::Sequence::Create();
    for (size_t i = 0; i < targets.size(); ++i) {
        Engine::Transform* target = targets[i];
        target->SetLocalScale({from, from, from});
        Engine::Weak<Engine::Transform> alive(target);
        tween.Insert(
            static_cast<float>(i) * interval,
            Engine::DOScale(*target, to, duration).SetEase(ease).SetLink([alive] { return bool(alive); }));
    }
    tween.SetUpdate(true).OnComplete(std::move(onComplete));
}

void CascadeViewAnimationTween::OnShow(std::function<void()> onComplete) {
    Cascade(0.f, 1.f, showDuration, Engine::Ease::OutBack, std::move(onComplete));
}

void CascadeViewAnimationTween::OnHide(std::function<void()> onComplete) {
    if (hideDuration == 0.f) {
        if (onComplete) onComplete();
        return;
    }
    Cascade(1.f, 0.f, hideDuration, Engine::Ease::OutQuad, std::move(onComplete));
}

} // namespace ViewManagement::Samples::SampleAnimations
