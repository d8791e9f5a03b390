// A gentle breathing scale for a call to action ("TAP TO START"): up to `scale` and back, for as
// long as the object is shown, on real time.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"

namespace Tarvio::UI {

class PulseScale : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    struct Wiring {
        float scale = 1.08f;
        float halfPeriod = 0.6f;
    };
    Wiring wiring;

private:
    Engine::Tween tween_;
};

} // namespace Tarvio::UI
