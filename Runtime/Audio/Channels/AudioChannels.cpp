// Lets channel files name the audio channel types.
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::Runtime::Systems::Audio::Channels {

TARVIO_REGISTER_ASSET(SwitchAudioVolumeChannelSo);

} // namespace Tarvio::Runtime::Systems::Audio::Channels
