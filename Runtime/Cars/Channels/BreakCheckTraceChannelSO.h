// Carries a tile's off-road check announcement to the spline follower car.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/SplineFollower/BreakCheckTraceElement.h"

namespace Tarvio::Cars::Channels {

class BreakCheckTraceChannelSO : public SOArchitecture::BaseValueChannel<BreakCheckTraceElement> {};

} // namespace Tarvio::Cars::Channels
