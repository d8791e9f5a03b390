/*
 * Registers the pre-game entry channel so asset files can name it.
 */
#include "Runtime/GameFlow/Channels/EnteredPreGameStateChannel.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::GameFlow::Channels {

TARVIO_REGISTER_ASSET(EnteredPreGameStateChannel);

} // namespace Tarvio::GameFlow::Channels
