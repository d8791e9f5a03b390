/*
 * Fades with two covers whose alpha changes while two squares slide in opposite diagonal
 * directions. Four tweens run side by side in tweens_, offset from each other by half the duration
 * instead of being chained. The alpha tween of the second image alone carries the completion, so
 * each fade reports once. Awake must have run first, as it works out how far the squares travel.
 */
#include "Runtime/Framework/FadeGameSystem/Presets/DiagonalFade.h"

#include "Engine/Core/Weak.h"

namespace Corvex::Presets {

using Scripts::Systems::FadeGameSystem::FadeCompletion;
using Scripts::Systems::FadeGameSystem::ScreenCover;

namespace {
// The tween holds the cover weakly, so if the cover is destroyed midway the remaining steps write
// nothing.
Engine::Tween AlphaTween(ScreenCover* cover, float to, float duration, Engine::Ease ease) {
    Engine::Weak<ScreenCover> weak(cover);
    return Engine::Tweens::To([weak] { return weak ? weak->Alpha() : 0.f; },
                              [weak](float alpha) {
                                  if (weak) weak->SetAlpha(alpha);
                              },
                              to, duration)
        .SetEase(ease);
}

Engine::Tween OffsetTween(ScreenCover* cover, Engine::Vector2 to, float duration, Engine::Ease ease) {
    Engine::Weak<ScreenCover> weak(cover);
    return Engine::Tweens::To([weak] { return weak ? weak->Offset() : Engine::Vector2{}; },
                              [weak](Engine::Vector2 offset) {
                                  if (weak) weak->SetOffset(offset);
                              },
                              to, duration)
        .SetEase(ease);
}

// Unlike the squares' offsets, the images' start values may be set with no image wired.
void SetAlpha(ScreenCover* cover, float alpha) {
    if (cover) cover->SetAlpha(alpha);
}
} // namespace

void DiagonalFade::Awake() {
    // Half the width is used on both axes, so the path runs at 45 degrees whatever the square's
    // height: a width of 200 gives a travel of (100, 100).
    const float width = wiring.fadeSquare1 ? wiring.fadeSquare1->wiring.size.x : 0.f;
    targetFadeSquare_ = Engine::Vector2{width * 0.5f, width * 0.5f};
}

// Called at the start of both fades, so tweens left from the previous one do not compete for the
// same alphas and offsets.
void DiagonalFade::KillTweens() {
    for (auto& tween : tweens_)
        tween.Kill();
    tweens_.clear();
}

void DiagonalFade::StartFadeIn(FadeCompletion completion) {
    KillTweens();
    const float half = wiring.fadeDurationAnim * 0.5f;
    SetAlpha(wiring.fadeImage1, 0.f);
    SetAlpha(wiring.fadeImage2, 0.f);
    wiring.fadeSquare1->SetOffset({});
    wiring.fadeSquare2->SetOffset({});
    Engine::Weak<DiagonalFade> self(this);
    tweens_.push_back(AlphaTween(wiring.fadeImage1, 1.f, wiring.fadeDurationAnim, wiring.backgroundEase));
    // Both images take the same time, so the end of this tween means both are opaque. With a
    // duration of 1 second that is at 1.0, while the squares, delayed by 0.5, move until 1.5. The
    // manager keeps the object after a fade in, which lets them finish.
    tweens_.push_back(AlphaTween(wiring.fadeImage2, 1.f, wiring.fadeDurationAnim, wiring.backgroundEase)
                          .OnComplete([self, completion] {
                              completion->TrySetResult(true);
                              if (self) self->FadeInDone();
                          }));
    tweens_.push_back(
        OffsetTween(wiring.fadeSquare1, -targetFadeSquare_, wiring.fadeDurationAnim, wiring.diagonalEase)
            .SetDelay(half));
    tweens_.push_back(
        OffsetTween(wiring.fadeSquare2, targetFadeSquare_, wiring.fadeDurationAnim, wiring.diagonalEase)
            .SetDelay(half));
}

void DiagonalFade::StartFadeOut(FadeCompletion completion) {
    KillTweens();
    const float half = wiring.fadeDurationAnim * 0.5f;
    SetAlpha(wiring.fadeImage1, 1.f);
    SetAlpha(wiring.fadeImage2, 1.f);
    // The squares start on the side opposite to where the fade in left them. The first went from
    // zero to minus the target and now goes from plus the target to zero, so it moves in the same
    // direction both times.
    wiring.fadeSquare1->SetOffset(targetFadeSquare_);
    wiring.fadeSquare2->SetOffset(-targetFadeSquare_);
    Engine::Weak<DiagonalFade> self(this);
    tweens_.push_back(OffsetTween(wiring.fadeSquare1, {}, wiring.fadeDurationAnim, wiring.diagonalEase));
    tweens_.push_back(OffsetTween(wiring.fadeSquare2, {}, wiring.fadeDurationAnim, wiring.diagonalEase));
    tweens_.push_back(
        AlphaTween(wiring.fadeImage1, 0.f, wiring.fadeDurationAnim, wiring.backgroundEase).SetDelay(half));
    // Here the alpha is the delayed part, so this tween is among the last to end: at 1.5 for a
    // duration of 1 second, with the squares at rest since 1.0. That order matters, because
    // FadeOutDone destroys the object and would cut short anything still moving.
    tweens_.push_back(AlphaTween(wiring.fadeImage2, 0.f, wiring.fadeDurationAnim, wiring.backgroundEase)
                          .SetDelay(half)
                          .OnComplete([self, completion] {
                              completion->TrySetResult(true);
                              if (self) self->FadeOutDone();
                          }));
}

} // namespace Corvex::Presets
