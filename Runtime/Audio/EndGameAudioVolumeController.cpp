/*
 * Raises a Forward request on the wired channel at each enable; the channel must be set
 * beforehand.
 */
#include "Runtime/Audio/EndGameAudioVolumeController.h"

#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"

namespace Tarvio::Runtime::Systems::Audio {

void EndGameAudioVolumeController::OnEnable() {
    wiring.switchAudioVolumeChannel->Raise(AnimationPlayDirection::Forward);
}

} // namespace Tarvio::Runtime::Systems::Audio
