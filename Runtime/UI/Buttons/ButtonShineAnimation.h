// Runs a shine across a button while it can be pressed, and stops it while it is disabled.
#pragma once

#include "Runtime/UI/Animations/UIShine.h"
#include "Runtime/UI/Buttons/ButtonAnimation.h"

namespace Zelvar::UI::Buttons {

class ButtonShineAnimation : public Tarvio::UI::Buttons::ButtonAnimation {
public:
    void OnStateChanged(Tarvio::UI::Buttons::ButtonState state) override;

    struct Target {
        Animations::UIShine* shine = nullptr;
    };
    Target target;
};

} // namespace Zelvar::UI::Buttons
