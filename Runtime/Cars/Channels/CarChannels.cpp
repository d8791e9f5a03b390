// Lets channel files name the car's channel types.
#include "Runtime/Cars/Channels/BreakCheckTraceChannelSO.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::Cars::Channels {

// Registration works from the class token, so renaming a channel class means checking the channel
// files that name it, and a new channel type needs its own line.
TARVIO_REGISTER_ASSET(ChangeFollowSettingsSO);
TARVIO_REGISTER_ASSET(BreakCheckTraceChannelSO);
TARVIO_REGISTER_ASSET(CarChannelSO);
TARVIO_REGISTER_ASSET(SendCarMoveInformationChannel);

} // namespace Tarvio::Cars::Channels
