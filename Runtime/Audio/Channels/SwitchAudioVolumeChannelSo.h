// Turns the music down (forward) or back up (backward) around the end-of-race screens.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Audio/AnimationPlayDirection.h"

namespace Tarvio::Runtime::Systems::Audio::Channels {

class SwitchAudioVolumeChannelSo : public SOArchitecture::BaseValueChannel<AnimationPlayDirection> {};

} // namespace Tarvio::Runtime::Systems::Audio::Channels
