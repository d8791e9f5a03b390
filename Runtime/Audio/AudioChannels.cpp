// Lets channel files name the audio channel types.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Audio/SwitchAudioVolumeChannelSo.h"

namespace Tarvio::Runtime::Systems::Audio {

TARVIO_REGISTER_ASSET(SwitchAudioVolumeChannelSo);

} // namespace Tarvio::Runtime::Systems::Audio
