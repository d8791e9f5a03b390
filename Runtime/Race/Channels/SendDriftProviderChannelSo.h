// The drift provider announcement: the player's controller raises the car's provider so the
// drift points can observe it.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Race/Drift/IVehicleDriftProvider.h"

namespace Tarvio::Race::Channels {

class SendDriftProviderChannelSo : public SOArchitecture::BaseValueChannel<IVehicleDriftProvider*> {};

} // namespace Tarvio::Race::Channels
