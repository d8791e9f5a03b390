// A tween kept on an object as a component, set up once and played on demand: the object's
// local scale or local position eased from `from` to `to` after `delay`, on real time. Restart
// plays it from the start; PlayBackwards returns it to the start. Built when the component
// wakes; the fields are read then.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class TweenAnimation : public Component {
public:
    enum class Property { LocalScale, LocalPosition };

    void Awake() override;
    void OnDestroy() override { tween_.Kill(); }

    void Restart();
    void PlayBackwards();
    // Seconds from the start until it has arrived.
    float DelayPlusDuration() const { return delay + duration; }
    float Progress() const { return progress_; }

    Property property = Property::LocalScale;
    Vector3 from = Vector3::Zero();
    Vector3 to = Vector3::One();
    float delay = 0.f;
    float duration = 0.3f;
    Ease ease = Ease::OutBack;

private:
    void Apply(float progress);

    Tween tween_;
    float progress_ = 0.f;
};

} // namespace Engine
