// Reports a result screen's points and unlock outcome to the car customization.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Collection/Customization/OpenCarCustomizationDataUnit.h"

namespace Tarvio::Collection::Channels {

class OpenCarCustomizationChannelSo : public SOArchitecture::BaseValueChannel<OpenCarCustomizationDataUnit> {
};

} // namespace Tarvio::Collection::Channels
