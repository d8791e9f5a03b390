/*
 * Pulses an object's scale between one and a configured value while it is enabled.
 */
#include "Runtime/UI/Animations/PulseScale.h"

#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"

namespace Tarvio::UI {

void PulseScale::OnEnable() {
    GetTransform()->SetLocalScale(Engine::Vector3::One());
    Engine::Weak<PulseScale> alive(this);
    // A full pulse takes two half periods, and the loop is endless, so OnDisable has to kill it.
    tween_ = Engine::DOScale(*GetTransform(), wiring.scale, wiring.halfPeriod)
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetUpdate(true)
                 .SetLink([alive] { return bool(alive); });
}

void PulseScale::OnDisable() {
    tween_.Kill();
    GetTransform()->SetLocalScale(Engine::Vector3::One());
}

} // namespace Tarvio::UI
