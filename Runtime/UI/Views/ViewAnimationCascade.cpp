/*
 * Scales targets one after another with coroutines: Cascade starts one ScaleElement routine per
 * target, spaced by the interval, and completes when the last has ended. Handles of the parent and
 * of the element routines are kept so OnStop can end them all. Callers should stop a running
 * cascade before starting another, because a new start overwrites the parent handle.
 */
#include "Runtime/UI/Views/ViewAnimationCascade.h"

#include "Engine/Core/Time.h"

namespace ViewManagement::Components {

void ViewAnimationCascade::OnShow(std::function<void()> onComplete) {
    scaleCoroutine_ = StartRoutine(Cascade(wiring.show.delay, SHOW_SCALE, wiring.show.duration,
                                           wiring.show.ease, std::move(onComplete)));
}

void ViewAnimationCascade::OnHide(std::function<void()> onComplete) {
    // Completes without a routine and leaves the scales alone; OnDisable sets them to the hidden
    // scale when the object is deactivated.
    if (wiring.hide.duration == 0.f) {
        if (onComplete) onComplete();
        return;
    }
    scaleCoroutine_ = StartRoutine(Cascade(wiring.hide.delay, HIDE_SCALE, wiring.hide.duration,
                                           wiring.hide.ease, std::move(onComplete)));
}

void ViewAnimationCascade::OnStop() {
    if (!scaleCoroutine_) return;
    StopRoutine(scaleCoroutine_);
    // The elements run as routines of their own, so each is stopped as well as the parent.
    for (Engine::RoutineHandle element : elementScaleCoroutines_)
        StopRoutine(element);
    elementScaleCoroutines_.clear();
}

// Puts the targets at the hidden scale, so the next show grows them from there even if this one
// was cut short.
void ViewAnimationCascade::OnDisable() {
    for (Engine::Transform* target : wiring.targets)
        if (target) target->SetLocalScale(Engine::Vector3{HIDE_SCALE, HIDE_SCALE, HIDE_SCALE});
}

Engine::Routine ViewAnimationCascade::Cascade(float delay, float to, float duration,
                                              Engine::AnimationCurve ease, std::function<void()> onComplete) {
    if (delay > 0.f) co_await Engine::WaitSeconds{delay};
    Engine::RoutineHandle last;
    for (size_t i = 0; i < wiring.targets.size(); ++i) {
        Engine::Transform* target = wiring.targets[i];
        // Starts from the target's present scale, so an interrupted animation carries on without a
        // jump. Only x is read, as the scale is kept uniform.
        last = StartRoutine(ScaleElement(target->LocalScale().x, to, duration, ease, target));
        elementScaleCoroutines_.push_back(last);
        if (i + 1 < wiring.targets.size()) co_await Engine::WaitSeconds{wiring.interval};
    }
    // All elements share one duration, so the last started is the last to end. Without targets the
    // handle is empty and completion follows at once.
    if (last) co_await Engine::WaitUntil{[last] { return !Engine::RoutineRunner::IsRunning(last); }};
    if (onComplete) onComplete();
}

Engine::Routine ViewAnimationCascade::ScaleElement(float from, float to, float duration,
                                                   Engine::AnimationCurve ease, Engine::Transform* target) {
    float t = 0.f;
    // With a duration of 0.25 and frames of 0.1, the ease is evaluated at 0.4, 0.8 and 1.2. A
    // duration of 0 skips the loop, and with it the division.
    while (t < duration) {
        t += Engine::Time::DeltaTime();
        // Not clamped: an ease that overshoots shows its overshoot.
        const float scale = from + (to - from) * ease.Evaluate(t / duration);
        target->SetLocalScale(Engine::Vector3{scale, scale, scale});
        co_await Engine::NextFrame{};
    }
    // Lands exactly on the target scale, since the last step may have gone past the end of the
    // curve.
    target->SetLocalScale(Engine::Vector3{to, to, to});
}

} // namespace ViewManagement::Components
