#include "Runtime/Collection/Shop/RewardForAds.h"

#include "Engine/Core/Weak.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/RewardedAds.h"

namespace Tarvio::Collection {

void RewardForAds::OnEnable() {
    if (_rewardedButton) _rewardedButton->OnClick().Add({this, &RewardForAds::GetReward});
}

void RewardForAds::OnDisable() {
    if (_rewardedButton) _rewardedButton->OnClick().Remove({this, &RewardForAds::GetReward});
}

void RewardForAds::GetReward() {
    // The answer comes after the advertisement closes; the garage may be gone by then.
    Engine::Weak<RewardForAds> self(this);
    RewardedAds::ShowRewardedAd(AdvertisementConstants::ShopReward, [self](bool rewarded) {
        if (rewarded && self && self->_inventory)
            self->_inventory->Add(self->_rewardItem, self->_rewardAmount);
    });
}

} // namespace Tarvio::Collection
