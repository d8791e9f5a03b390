// Raised by the pre-game state each time it starts loading the race scenes; the levels manager
// swaps the level location on it.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"

namespace Tarvio::GameFlow::Channels {

class EnteredPreGameStateChannel : public SOArchitecture::BaseChannelSO {};

} // namespace Tarvio::GameFlow::Channels
