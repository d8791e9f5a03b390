// Fade preset: the cover's opacity from transparent to opaque (fade in) or back (fade out).
#pragma once

#include "Engine/Tween/Tween.h"
#include "Runtime/Framework/FadeGameSystem/FadeBase.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

namespace Corvex::Presets {

class AlphaFade : public Scripts::Systems::FadeGameSystem::FadeBase {
public:
    void StartFadeIn(Scripts::Systems::FadeGameSystem::FadeCompletion completion) override;
    void StartFadeOut(Scripts::Systems::FadeGameSystem::FadeCompletion completion) override;

    struct Wiring {
        Scripts::Systems::FadeGameSystem::ScreenCover* fadeImage = nullptr;
        float fadeDurationAnim = 0.f;
        Engine::Ease fadeEase = Engine::Ease::Linear;
    };
    Wiring wiring;

private:
    void Fade(float from, float to, Scripts::Systems::FadeGameSystem::FadeCompletion completion, bool fadeIn);

    Engine::Tween tweenFade_;
};

} // namespace Corvex::Presets
