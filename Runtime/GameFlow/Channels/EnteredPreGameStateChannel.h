// Raised by the pre-game state each time it starts loading the race scenes.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"

namespace Tarvio::GameFlow {

class EnteredPreGameStateChannel : public SOArchitecture::BaseChannelSO {};

} // namespace Tarvio::GameFlow
