// On an end-of-game screen: asks for the music to fade down each time the screen is shown.
#pragma once

#include "Engine/Core/Component.h"

namespace Tarvio::Runtime::Systems::Audio {

namespace Channels {
class SwitchAudioVolumeChannelSo;
}

class EndGameAudioVolumeController : public Engine::Component {
public:
    struct Wiring {
        Channels::SwitchAudioVolumeChannelSo* switchAudioVolumeChannel = nullptr;
    };
    Wiring wiring;

    void OnEnable() override;
};

} // namespace Tarvio::Runtime::Systems::Audio
