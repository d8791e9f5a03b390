// The base of a button's look: follows its button's state from enable to disable (the button
// of the same object unless one is given). Without a button it warns and switches itself off.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::UI::Buttons {

class ButtonAnimation : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    virtual void OnStateChanged(ButtonState state) = 0;

    struct Wiring {
        Engine::Optional<Button*> button = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI::Buttons
