/*
 * Registers the channel whose payload is a reply handler taking an int.
 */
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"

namespace Tarvio::Race::Channels {

TARVIO_REGISTER_ASSET(SendDriftPointsChannelSo);

} // namespace Tarvio::Race::Channels
