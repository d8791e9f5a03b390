// Ends the race with a status; the gameplay state picks its next state by it.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

namespace Tarvio::GameFlow::Channels {

class LeaveGameplayChannelSo : public SOArchitecture::BaseValueChannel<LeaveGameplayStatus> {};

} // namespace Tarvio::GameFlow::Channels
