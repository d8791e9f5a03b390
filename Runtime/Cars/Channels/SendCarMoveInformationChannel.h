// The car's speed and place on its line, raised every physics step.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/CarMoveInformation.h"

namespace Tarvio::Cars::Channels {

class SendCarMoveInformationChannel : public SOArchitecture::BaseValueChannel<CarMoveInformation> {};

} // namespace Tarvio::Cars::Channels
