// A haptic pulse on each click of a button, through the vibration service (so the vibration
// switch silences it).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Services/Haptics.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::UI::Buttons {

class ButtonVibration : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClicked();

    struct Wiring {
        Button* button = nullptr;
        Engine::Services::HapticPattern vibrationType = Engine::Services::HapticPattern::LightImpact;
    } wiring;
};

} // namespace Tarvio::UI::Buttons
