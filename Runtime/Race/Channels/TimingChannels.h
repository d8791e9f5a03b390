// The race clock's channels: the time raised every frame of the race, and the request for the
// end-of-race times that the result screens raise with their reply handler.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Race/Timing/LevelTimeDataUnit.h"

namespace Tarvio::Race::Channels {

class SendTimeInformationChannelSo : public SOArchitecture::BaseValueChannel<LevelTimeDataUnit*> {};

class SendLevelEndTimeDataChannelSo
    : public SOArchitecture::BaseValueChannel<Engine::Delegate<void(LevelEndTimeDataUnit)>> {};

} // namespace Tarvio::Race::Channels
