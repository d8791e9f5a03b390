// A channel without a payload: show a view, start the race, exit a screen and the like.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"

namespace SOArchitecture::Channels {

class VoidChannelSO : public BaseChannelSO {};

} // namespace SOArchitecture::Channels
