#include "Runtime/Framework/FadeGameSystem/Presets/DiagonalFade.h"

#include "Engine/Core/Weak.h"

namespace Corvex::Presets {

using Scripts::Systems::FadeGameSystem::FadeCompletion;
using Scripts::Systems::FadeGameSystem::ScreenCover;

namespace {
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
    return Engine::Tweens::To([weak] { return weak ? weak->offset : Engine::Vector2{}; },
                              [weak](Engine::Vector2 offset) {
                                  if (weak) weak->offset = offset;
                              },
                              to, duration)
        .SetEase(ease);
}

void SetAlpha(ScreenCover* cover, float alpha) {
    if (cover) cover->SetAlpha(alpha);
}
} // namespace

void DiagonalFade::Awake() {
    const float width = fadeSquare1 ? fadeSquare1->size.x : 0.f;
    targetFadeSquare = Engine::Vector2{width * 0.5f, width * 0.5f};
}

void DiagonalFade::KillTweens() {
    for (auto& tween : tweens)
        tween.Kill();
    tweens.clear();
}

void DiagonalFade::StartFadeIn(FadeCompletion completion) {
    KillTweens();
    const float half = fadeDurationAnim * 0.5f;
    SetAlpha(fadeImage1, 0.f);
    SetAlpha(fadeImage2, 0.f);
    if (fadeSquare1) fadeSquare1->offset = {};
    if (fadeSquare2) fadeSquare2->offset = {};
    Engine::Weak<DiagonalFade> self(this);
    tweens.push_back(AlphaTween(fadeImage1, 1.f, fadeDurationAnim, backgroundEase));
    tweens.push_back(
        AlphaTween(fadeImage2, 1.f, fadeDurationAnim, backgroundEase).OnComplete([self, completion] {
            completion->TrySetResult(true);
            if (self) self->FadeInDone();
        }));
    tweens.push_back(
        OffsetTween(fadeSquare1, -targetFadeSquare, fadeDurationAnim, diagonalEase).SetDelay(half));
    tweens.push_back(
        OffsetTween(fadeSquare2, targetFadeSquare, fadeDurationAnim, diagonalEase).SetDelay(half));
}

void DiagonalFade::StartFadeOut(FadeCompletion completion) {
    KillTweens();
    const float half = fadeDurationAnim * 0.5f;
    SetAlpha(fadeImage1, 1.f);
    SetAlpha(fadeImage2, 1.f);
    if (fadeSquare1) fadeSquare1->offset = targetFadeSquare;
    if (fadeSquare2) fadeSquare2->offset = -targetFadeSquare;
    Engine::Weak<DiagonalFade> self(this);
    tweens.push_back(OffsetTween(fadeSquare1, {}, fadeDurationAnim, diagonalEase));
    tweens.push_back(OffsetTween(fadeSquare2, {}, fadeDurationAnim, diagonalEase));
    tweens.push_back(AlphaTween(fadeImage1, 0.f, fadeDurationAnim, backgroundEase).SetDelay(half));
    tweens.push_back(AlphaTween(fadeImage2, 0.f, fadeDurationAnim, backgroundEase)
                         .SetDelay(half)
                         .OnComplete([self, completion] {
                             completion->TrySetResult(true);
                             if (self) self->FadeOutDone();
                         }));
}

} // namespace Corvex::Presets
