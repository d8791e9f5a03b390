// A request for the race's drift points: raised with a reply handler, which the drift points owner calls at
// once with the total.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Runtime/Architecture/BaseValueChannel.h"

namespace Tarvio::Race::Channels {

class SendDriftPointsChannelSo : public SOArchitecture::BaseValueChannel<Engine::Delegate<void(int)>> {};

} // namespace Tarvio::Race::Channels
