// A channel carrying an int (drift points, finish-line crossings).
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace SOArchitecture::Channels {

class IntChannelSO : public BaseValueChannel<int> {};

} // namespace SOArchitecture::Channels
