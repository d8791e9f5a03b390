// Carries an item: the one selected or the car unlocked in the shop.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"

namespace InventorySystem {
class ItemSO;
}

namespace Tarvio::Collection::Channels {

class ItemChannelSO : public SOArchitecture::BaseValueChannel<InventorySystem::ItemSO*> {};

} // namespace Tarvio::Collection::Channels
