// A view animation that scales the view's elements one after another: after the timing's delay
// each target starts scaling from its current size towards 1 (shown) or 0 (hidden), `interval`
// seconds after the one before, and the animation completes when the last has arrived. A hide
// of no duration completes at once; the elements drop to 0 when the view's object goes inactive.
#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Runtime/UI/Views/ViewAnimation.h"

#include <vector>

namespace ViewManagement::Components {

struct CascadeStata {
    float delay = 0.f;
    float duration = 0.f;
    Engine::AnimationCurve ease = Engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
};

class ViewAnimationCascade : public ViewAnimation {
public:
    static constexpr float SHOW_SCALE = 1.f;
    static constexpr float HIDE_SCALE = 0.f;

    void OnShow(std::function<void()> onComplete) override;
    void OnHide(std::function<void()> onComplete) override;
    void OnStop() override;
    void OnDisable() override;

    struct Wiring {
        float interval = 0.05f;
        CascadeStata show{0.f, 0.2f};
        CascadeStata hide{0.f, 0.f};
        std::vector<Engine::Transform*> targets;
    };
    Wiring wiring;

private:
    Engine::Routine Cascade(float delay, float to, float duration, Engine::AnimationCurve ease,
                            std::function<void()> onComplete);
    Engine::Routine ScaleElement(float from, float to, float duration, Engine::AnimationCurve ease,
                                 Engine::Transform* target);

    Engine::RoutineHandle scaleCoroutine_;
    std::vector<Engine::RoutineHandle> elementScaleCoroutines_;
};

} // namespace ViewManagement::Components
