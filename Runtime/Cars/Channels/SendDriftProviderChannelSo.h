// Hands the player's drift provider to the drift points.
// It lives with the cars, below the race that uses it, and keeps the race's namespace.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace Tarvio::Race {
class IVehicleDriftProvider;
}

namespace Tarvio::Race::Channels {

class SendDriftProviderChannelSo : public SOArchitecture::BaseValueChannel<IVehicleDriftProvider*> {};

} // namespace Tarvio::Race::Channels
