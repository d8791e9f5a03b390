// Lets channel files name the race's channel types.
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::Race::Channels {

// These channel classes add no members to BaseValueChannel; they differ only in name and payload
// type.
TARVIO_REGISTER_ASSET(SendDriftPointsChannelSo);
TARVIO_REGISTER_ASSET(SendDriftProviderChannelSo);
// RaceReporter loads this type by asset name and raises it to fill a record's times.
TARVIO_REGISTER_ASSET(SendLevelEndTimeDataChannelSo);
TARVIO_REGISTER_ASSET(SendTimeInformationChannelSo);

} // namespace Tarvio::Race::Channels
