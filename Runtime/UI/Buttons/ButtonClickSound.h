// Plays a short sound effect on each click of a button, through the effects service (so the
// sounds switch mutes it).
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Engine {
class AudioClip;
}

namespace Tarvio::UI::Buttons {

class ButtonClickSound : public Engine::Component {
public:
    void Awake() override;
    void OnButtonClicked();

    struct Wiring {
        Button* button = nullptr;
        const Engine::AudioClip* clip = nullptr;
        float volume = 1.f;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI::Buttons
