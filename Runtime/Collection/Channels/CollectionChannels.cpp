// Lets channel files name the collection's channel types.
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"

#include "Engine/Core/AssetDatabase.h"

namespace Tarvio::Collection::Channels {

TARVIO_REGISTER_ASSET(ItemChannelSO);
TARVIO_REGISTER_ASSET(OpenCarCustomizationChannelSo);

} // namespace Tarvio::Collection::Channels
