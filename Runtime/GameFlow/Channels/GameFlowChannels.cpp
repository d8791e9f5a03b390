// Lets channel files name the game flow's channel types.
#include "Runtime/GameFlow/Channels/EnteredPreGameStateChannel.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::GameFlow {

TARVIO_REGISTER_ASSET(EnteredPreGameStateChannel);
TARVIO_REGISTER_ASSET(LeaveGameplayChannelSo);

} // namespace Tarvio::GameFlow
