// A rewarded-advertisement button that pays an inventory item: coins for watching to the end.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Buttons/Button.h"

namespace InventorySystem {
class InventorySO;
class ItemSO;
} // namespace InventorySystem

namespace Tarvio::Collection {

class RewardForAds : public Engine::Component {
public:
    struct Wiring {
        InventorySystem::InventorySO* inventory = nullptr;
        UI::Buttons::Button* rewardedButton = nullptr;
        int rewardAmount = 100;
        InventorySystem::ItemSO* rewardItem = nullptr;
    };
    Wiring wiring;

    void OnEnable() override;
    void GetReward();
};

} // namespace Tarvio::Collection
