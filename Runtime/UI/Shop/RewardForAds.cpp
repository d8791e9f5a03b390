#include "Runtime/UI/Shop/RewardForAds.h"

#include "Engine/Core/ScreenVisits.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/RewardedAds.h"

namespace Tarvio::Collection {

void RewardForAds::OnEnable() {
    ListenWhileEnabled(&wiring.rewardedButton->OnClick(), &RewardForAds::GetReward);
}

void RewardForAds::GetReward() {
    Engine::ScreenVisits::Reached("shop");
    // The answer comes after the advertisement closes; the garage may be gone by then.
    Engine::Weak<RewardForAds> self(this);
    RewardedAds::ShowRewardedAd(AdvertisementConstants::ShopReward, [self](bool rewarded) {
        if (rewarded && self) self->wiring.inventory->Add(self->wiring.rewardItem, self->wiring.rewardAmount);
    });
}

} // namespace Tarvio::Collection
