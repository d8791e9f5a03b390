#include "Runtime/Framework/FadeGameSystem/Presets/CircleFade.h"

#include "Engine/Core/Weak.h"

namespace Corvex::Presets {

using Scripts::Systems::FadeGameSystem::FadeCompletion;
using Scripts::Systems::FadeGameSystem::ScreenCover;

Engine::Tween CircleFade::ImageTween(float to) {
    Engine::Weak<ScreenCover> image(fadeImage);
    return Engine::Tweens::To([image] { return image ? image->Alpha() : 0.f; },
                              [image](float alpha) {
                                  if (image) image->SetAlpha(alpha);
                              },
                              to, fadeDurationAnim)
        .SetEase(backgroundEase);
}

Engine::Tween CircleFade::CircleTween(float to) {
    Engine::Weak<Engine::Transform> circle(circleTransform);
    return Engine::Tweens::To([circle] { return circle ? circle->LocalScale().x : 0.f; },
                              [circle](float scale) {
                                  if (circle) circle->SetLocalScale(Engine::Vector3{scale, scale, scale});
                              },
                              to, CircleDuration)
        .SetEase(circledEase);
}

void CircleFade::StartFadeIn(FadeCompletion completion) {
    tweenFade.Kill();
    if (circleMask) circleMask->SetEnabled(true);
    if (fadeImage) fadeImage->SetAlpha(0.f);
    if (circleTransform)
        circleTransform->SetLocalScale(
            Engine::Vector3{circleTargetScale, circleTargetScale, circleTargetScale});
    tweenFade = Engine::Sequence::Create();
    tweenFade.Append(ImageTween(1.f)).Append(CircleTween(CircleClosedScale));
    Engine::Weak<CircleFade> self(this);
    tweenFade.OnComplete([self, completion] {
        if (self) self->Finish(completion, true);
    });
}

void CircleFade::StartFadeOut(FadeCompletion completion) {
    tweenFade.Kill();
    if (circleMask) circleMask->SetEnabled(true);
    if (fadeImage) fadeImage->SetAlpha(1.f);
    if (circleTransform)
        circleTransform->SetLocalScale(
            Engine::Vector3{CircleClosedScale, CircleClosedScale, CircleClosedScale});
    tweenFade = Engine::Sequence::Create();
    tweenFade.Append(CircleTween(circleTargetScale)).Append(ImageTween(0.f));
    Engine::Weak<CircleFade> self(this);
    tweenFade.OnComplete([self, completion] {
        if (self) self->Finish(completion, false);
    });
}

void CircleFade::Finish(FadeCompletion completion, bool fadeIn) {
    if (circleMask) circleMask->SetEnabled(false);
    completion->TrySetResult(true);
    if (fadeIn)
        FadeInDone();
    else
        FadeOutDone();
}

} // namespace Corvex::Presets
