// A view animation made of tweens kept on the view's objects: showing restarts them all and
// completes when the longest has run (at most `maxShowDuration` seconds); hiding plays them back
// and completes after the longest (at most `maxHideDuration`). Needs at least one tween.
#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Runtime/UI/Views/ViewAnimation.h"

#include <vector>

namespace ViewManagement::Samples::SampleAnimations {

class ComponentsViewAnimationTween : public ViewAnimation {
public:
    void Awake() override;
    void OnDestroy() override { actionTween_.Kill(); }
    void OnShow(std::function<void()> onComplete) override;
    void OnHide(std::function<void()> onComplete) override;
    // Cancels the pending completion; the tweens themselves run on.
    void OnStop() override { actionTween_.Kill(); }

    struct Wiring {
        float maxShowDuration = 3.f;
        float maxHideDuration = 1.f;
        std::vector<Engine::TweenAnimation*> tweens;
    };
    Wiring wiring;

private:
    float LongestTween() const;

    Engine::Tween actionTween_;
    float maxTweenDuration_ = 0.f;
};

} // namespace ViewManagement::Samples::SampleAnimations
