/*
 * Fades by driving the cover's alpha with a single tween. Both directions share Fade, which sets
 * the start value, runs the tween and at its end resolves the completion and reports to the fade
 * manager.
 */
#include "Runtime/Framework/FadeGameSystem/Presets/AlphaFade.h"

#include "Engine/Core/Weak.h"

namespace Corvex::Presets {

using Scripts::Systems::FadeGameSystem::FadeCompletion;
using Scripts::Systems::FadeGameSystem::ScreenCover;

void AlphaFade::StartFadeIn(FadeCompletion completion) {
    Fade(0.f, 1.f, std::move(completion), true);
}

void AlphaFade::StartFadeOut(FadeCompletion completion) {
    Fade(1.f, 0.f, std::move(completion), false);
}

void AlphaFade::Fade(float from, float to, FadeCompletion completion, bool fadeIn) {
    // An earlier tween would otherwise go on writing the same alpha.
    tweenFade_.Kill();
    wiring.fadeImage->SetAlpha(from);
    // The tween can outlive the cover and this component, so its callbacks hold weak references
    // and test them before use.
    Engine::Weak<ScreenCover> image(wiring.fadeImage);
    Engine::Weak<AlphaFade> self(this);
    tweenFade_ = Engine::Tweens::To([image] { return image ? image->Alpha() : 0.f; },
                                    [image](float alpha) {
                                        if (image) image->SetAlpha(alpha);
                                    },
                                    to, wiring.fadeDurationAnim)
                     .SetEase(wiring.fadeEase)
                     .OnComplete([self, completion, fadeIn] {
                         // Resolved before self is tested, so whoever waits is released even if
                         // this component has been destroyed.
                         completion->TrySetResult(true);
                         if (!self) return;
                         if (fadeIn)
                             self->FadeInDone();
                         else
                             self->FadeOutDone();
                     });
}

} // namespace Corvex::Presets
