// Fade preset: two covers fade in while they slide apart along the diagonal from the centre (fade
// in); they slide back and fade away (fade out). Ends when the second cover's fade completes.
#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Framework/FadeGameSystem/FadeBase.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

#include <vector>

namespace Corvex::Presets {

class DiagonalFade : public Scripts::Systems::FadeGameSystem::FadeBase {
public:
    void Awake() override;
    void StartFadeIn(Scripts::Systems::FadeGameSystem::FadeCompletion completion) override;
    void StartFadeOut(Scripts::Systems::FadeGameSystem::FadeCompletion completion) override;

    Engine::Vector2 TargetFadeSquare() const { return targetFadeSquare_; }

    // The squares are the covers that move; the images are the covers whose opacity fades.
    struct Wiring {
        Scripts::Systems::FadeGameSystem::ScreenCover* fadeSquare1 = nullptr;
        Scripts::Systems::FadeGameSystem::ScreenCover* fadeSquare2 = nullptr;
        Scripts::Systems::FadeGameSystem::ScreenCover* fadeImage1 = nullptr;
        Scripts::Systems::FadeGameSystem::ScreenCover* fadeImage2 = nullptr;
        float fadeDurationAnim = 0.f;
        Engine::Ease backgroundEase = Engine::Ease::Linear;
        Engine::Ease diagonalEase = Engine::Ease::Linear;
    };
    Wiring wiring;

private:
    void KillTweens();

    Engine::Vector2 targetFadeSquare_{};
    std::vector<Engine::Tween> tweens_;
};

} // namespace Corvex::Presets
