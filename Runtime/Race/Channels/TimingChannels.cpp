/*
 * Registers the two timing channels, one carrying a pointer, the other a reply handler.
 */
#include "Runtime/Race/Channels/TimingChannels.h"

namespace Tarvio::Race::Channels {

TARVIO_REGISTER_ASSET(SendTimeInformationChannelSo);
TARVIO_REGISTER_ASSET(SendLevelEndTimeDataChannelSo);

} // namespace Tarvio::Race::Channels
