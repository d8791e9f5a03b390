// Registers the general-purpose channels so channel files can name their types.
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/Channels/VectorChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"

#include "Engine/Core/AssetDatabase.h"

namespace SOArchitecture::Channels {

TARVIO_REGISTER_ASSET(VoidChannelSO);
TARVIO_REGISTER_ASSET(BoolChannel);
TARVIO_REGISTER_ASSET(FloatChannelSO);
TARVIO_REGISTER_ASSET(IntChannelSO);
TARVIO_REGISTER_ASSET(VectorChannelSO);

} // namespace SOArchitecture::Channels
