// Announces the player's car once it has been spawned.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/CarSpawnInformation.h"

namespace Tarvio::Cars::Channels {

class CarChannelSO : public SOArchitecture::BaseValueChannel<CarSpawnInformation> {};

} // namespace Tarvio::Cars::Channels
