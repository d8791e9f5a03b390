/*
 * Raises a Forward request on the wired channel whenever the component is enabled; with no channel
 * wired, enabling does nothing.
 */
#include "Runtime/Audio/EndGameAudioVolumeController.h"

#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"

namespace Tarvio::Runtime::Systems::Audio {

void EndGameAudioVolumeController::OnEnable() {
    if (wiring.switchAudioVolumeChannel)
        wiring.switchAudioVolumeChannel->Raise(AnimationPlayDirection::Forward);
}

} // namespace Tarvio::Runtime::Systems::Audio
