// The level timer's running times, raised every frame of the race (one record, refilled each time).
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace Tarvio::Race {
class LevelTimeDataUnit;
}

namespace Tarvio::Race::Channels {

class SendTimeInformationChannelSo : public SOArchitecture::BaseValueChannel<LevelTimeDataUnit*> {};

} // namespace Tarvio::Race::Channels
