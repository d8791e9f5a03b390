/*
 * Fades in two steps joined in a sequence: the cover's alpha and the scale of a circle. Fade in
 * runs the alpha first and then closes the circle; fade out plays the same steps in reverse. Both
 * set their start values before building the sequence, since the tweens read their starting point
 * from the objects, and both end in Finish.
 */
#include "Runtime/Framework/FadeGameSystem/Presets/CircleFade.h"

#include "Engine/Core/Weak.h"

namespace Corvex::Presets {

using Scripts::Systems::FadeGameSystem::FadeCompletion;
using Scripts::Systems::FadeGameSystem::ScreenCover;

Engine::Tween CircleFade::ImageTween(float to) {
    Engine::Weak<ScreenCover> image(wiring.fadeImage);
    return Engine::Tweens::To([image] { return image ? image->Alpha() : 0.f; },
                              [image](float alpha) {
                                  if (image) image->SetAlpha(alpha);
                              },
                              to, wiring.fadeDurationAnim)
        .SetEase(wiring.backgroundEase);
}

// Reads only x because the scale is written equally to all three axes. The duration is the fixed
// CircleDuration, not the wired one used for the alpha.
Engine::Tween CircleFade::CircleTween(float to) {
    Engine::Weak<Engine::Transform> circle(wiring.circleTransform);
    return Engine::Tweens::To([circle] { return circle ? circle->LocalScale().x : 0.f; },
                              [circle](float scale) {
                                  if (circle) circle->SetLocalScale(Engine::Vector3{scale, scale, scale});
                              },
                              to, CircleDuration)
        .SetEase(wiring.circledEase);
}

void CircleFade::StartFadeIn(FadeCompletion completion) {
    tweenFade_.Kill();
    wiring.circleMask->SetEnabled(true);
    wiring.fadeImage->SetAlpha(0.f);
    // The circle starts fully open; the tween then takes it down to CircleClosedScale, which is
    // 0.1 and not zero.
    wiring.circleTransform->SetLocalScale(
        Engine::Vector3{wiring.circleTargetScale, wiring.circleTargetScale, wiring.circleTargetScale});
    tweenFade_ = Engine::Sequence::Create();
    // The steps follow one another, so their times add up: with fadeDurationAnim at 0.5 the whole
    // fade takes 1.5 seconds.
    tweenFade_.Append(ImageTween(1.f)).Append(CircleTween(CircleClosedScale));
    Engine::Weak<CircleFade> self(this);
    tweenFade_.OnComplete([self, completion] {
        if (self) self->Finish(completion, true);
    });
}

void CircleFade::StartFadeOut(FadeCompletion completion) {
    tweenFade_.Kill();
    wiring.circleMask->SetEnabled(true);
    wiring.fadeImage->SetAlpha(1.f);
    // Starts from the state in which the fade in ended, closed circle and opaque cover, so the
    // picture does not jump between the two.
    wiring.circleTransform->SetLocalScale(
        Engine::Vector3{CircleClosedScale, CircleClosedScale, CircleClosedScale});
    tweenFade_ = Engine::Sequence::Create();
    tweenFade_.Append(CircleTween(wiring.circleTargetScale)).Append(ImageTween(0.f));
    Engine::Weak<CircleFade> self(this);
    tweenFade_.OnComplete([self, completion] {
        if (self) self->Finish(completion, false);
    });
}

// The report to the manager comes last, because after a fade out FadeOutDone destroys the object
// this component sits on. The mask and the completion have to be dealt with before that.
void CircleFade::Finish(FadeCompletion completion, bool fadeIn) {
    wiring.circleMask->SetEnabled(false);
    completion->TrySetResult(true);
    if (fadeIn)
        FadeInDone();
    else
        FadeOutDone();
}

} // namespace Corvex::Presets
