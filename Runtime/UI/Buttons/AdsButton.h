// Binds a button to the rewarded advertisement: every frame the button can be pressed exactly
// while one is ready (its shine, if any, stops while it cannot). The button of the same object
// unless one is given.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Zelvar::UI::Buttons {

class AdsButton : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

    struct Wiring {
        Engine::Optional<Tarvio::UI::Buttons::Button*> button = nullptr;
    };
    Wiring wiring;
};

} // namespace Zelvar::UI::Buttons
