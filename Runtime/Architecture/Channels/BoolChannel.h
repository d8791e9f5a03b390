// A channel carrying a bool (the player touching the screen).
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace SOArchitecture::Channels {

class BoolChannel : public BaseValueChannel<bool> {};

} // namespace SOArchitecture::Channels
