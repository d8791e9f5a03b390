/*
 * Registers the leave-gameplay channel so asset files can name it.
 */
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::GameFlow::Channels {

TARVIO_REGISTER_ASSET(LeaveGameplayChannelSo);

} // namespace Tarvio::GameFlow::Channels
