// A request for the race and best times: raised with a reply handler, which the level timer calls at once.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Race/Timing/LevelEndTimeDataUnit.h"

namespace Tarvio::Race::Channels {

class SendLevelEndTimeDataChannelSo
    : public SOArchitecture::BaseValueChannel<Engine::Delegate<void(LevelEndTimeDataUnit)>> {};

} // namespace Tarvio::Race::Channels
