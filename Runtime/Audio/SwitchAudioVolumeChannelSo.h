// Fade requests for the music volume: Forward when an end-of-game screen shows, Backward when it
// is left.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Audio/AnimationPlayDirection.h"

namespace Tarvio::Runtime::Systems::Audio {

class SwitchAudioVolumeChannelSo : public SOArchitecture::BaseValueChannel<AnimationPlayDirection> {};

} // namespace Tarvio::Runtime::Systems::Audio
