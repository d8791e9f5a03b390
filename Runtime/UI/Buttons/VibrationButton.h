// The vibration switch: each click flips the saved vibration setting, plays a light pulse (felt
// only when vibration is now on) and shows the on or the off visuals.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::UI::Buttons {

class VibrationButton : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClick();

    struct Wiring {
        Button* button = nullptr;
        Engine::GameObject* onStateVisuals = nullptr;
        Engine::GameObject* offStateVisuals = nullptr;
    } wiring;

private:
    void ShowVisuals(bool canVibrate);
};

} // namespace Tarvio::UI::Buttons
