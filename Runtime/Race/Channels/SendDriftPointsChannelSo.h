// A request for the race's drift points: the asker raises it with its reply handler, and the
// drift points controller calls that handler with the race total.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace Tarvio::Race::Channels {

class SendDriftPointsChannelSo : public SOArchitecture::BaseValueChannel<Engine::Delegate<void(int)>> {};

} // namespace Tarvio::Race::Channels
