// Fade preset: the cover darkens while a circle shrinks to a point (fade in); the circle opens
// again and the cover clears (fade out). The circle's mask is on only while animating.
#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Runtime/Framework/FadeGameSystem/FadeBase.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

namespace Corvex::Presets {

class CircleFade : public Scripts::Systems::FadeGameSystem::FadeBase {
public:
    static constexpr float CircleClosedScale = 0.1f;
    static constexpr float CircleDuration = 1.f;

    void StartFadeIn(Scripts::Systems::FadeGameSystem::FadeCompletion completion) override;
    void StartFadeOut(Scripts::Systems::FadeGameSystem::FadeCompletion completion) override;

    struct Wiring {
        Scripts::Systems::FadeGameSystem::ScreenCover* fadeImage = nullptr;
        Engine::Transform* circleTransform = nullptr;
        float circleTargetScale = 1.f;
        float fadeDurationAnim = 0.f;
        Engine::Ease backgroundEase = Engine::Ease::Linear;
        Engine::Ease circledEase = Engine::Ease::Linear;
        Engine::Component* circleMask = nullptr;
    };
    Wiring wiring;

private:
    Engine::Tween ImageTween(float to);
    Engine::Tween CircleTween(float to);
    void Finish(Scripts::Systems::FadeGameSystem::FadeCompletion completion, bool fadeIn);

    Engine::Sequence tweenFade_;
};

} // namespace Corvex::Presets
