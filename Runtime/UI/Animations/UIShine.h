// A shine that sweeps across its parent: after a start delay, the shine rectangle moves from
// just left of the parent to just right of it along an eased curve, waits, and sweeps again.
// The shine is anchored at its parent's pivot, so its position and the parent's edges agree.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/UI/RectTransform.h"

namespace Zelvar::UI::Animations {

class UIShine : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartShine();
    void StopShine();
    bool IsShining() const { return static_cast<bool>(shine_) && Engine::RoutineRunner::IsRunning(shine_); }
    // 0 puts the shine just left of its parent, 1 just right of it (t is clamped to 0..1).
    void SetPosition(float t);

    struct Wiring {
        bool autoplay = true;
        float startDelay = 0.5f;
        float delay = 2.f;
        float duration = 1.f;
        Engine::AnimationCurve movementCurve = Engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
        Engine::UI::RectTransform* shineRect = nullptr;
    };
    Wiring wiring;

private:
    Engine::Routine Shine();

    Engine::UI::RectTransform* parentRect_ = nullptr;
    Engine::RoutineHandle shine_;
};

} // namespace Zelvar::UI::Animations
