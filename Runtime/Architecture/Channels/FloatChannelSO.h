// A channel carrying a float (race progress and other displayed amounts).
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace SOArchitecture::Channels {

class FloatChannelSO : public BaseValueChannel<float> {};

} // namespace SOArchitecture::Channels
