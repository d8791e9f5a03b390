// Press feedback for a button: it shrinks to `pressedScale` of its size while pressed and grows
// back when released, disabled or selected, eased over `duration` seconds.
#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/UI/Buttons/ButtonAnimation.h"

namespace Tarvio::UI::Buttons {

class ButtonScaleAnimation : public ButtonAnimation {
public:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnStateChanged(ButtonState state) override;

    struct Tuning {
        float duration = 0.15f;
        float normalScale = 1.f;
        float pressedScale = 0.9f;
    };
    Tuning tuning;

private:
    Engine::Vector3 defaultScale_ = Engine::Vector3::One();
    Engine::Vector3 from_, to_;
    float elapsed_ = 0.f;
    bool running_ = false;
};

} // namespace Tarvio::UI::Buttons
