// A view animation that pops the view's elements in one after another: each target grows from
// scale 0 to 1 with an out-back ease, started `interval` seconds after the one before, on real
// time so it plays while the game is paused. Hiding shrinks them the same way, or at once.
#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Runtime/UI/Views/ViewAnimation.h"

#include <vector>

namespace ViewManagement::Samples::SampleAnimations {

class CascadeViewAnimationTween : public ViewAnimation {
public:
    void OnShow(std::function<void()> onComplete) override;
    void OnHide(std::function<void()> onComplete) override;
    void OnStop() override { tween_.Kill(); }
    void OnDestroy() override { tween_.Kill(); }

    struct Wiring {
        float showDuration = 0.3f;
        float hideDuration = 0.f;
        float interval = 0.05f;
        std::vector<Engine::Transform*> targets;
    };
    Wiring wiring;

private:
    void Cascade(float from, float to, float duration, Engine::Ease ease, std::function<void()> onComplete);

    Engine::Sequence tween_;
};

} // namespace ViewManagement::Samples::SampleAnimations
