/*
 * Registers the channel whose payload is a plain IVehicleDriftProvider pointer.
 */
#include "Runtime/Race/Channels/SendDriftProviderChannelSo.h"

namespace Tarvio::Race::Channels {

TARVIO_REGISTER_ASSET(SendDriftProviderChannelSo);

} // namespace Tarvio::Race::Channels
