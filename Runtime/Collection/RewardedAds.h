// The rewarded advertisements the collection asks for (a car on a full bar, coins in the shop).
// The advertising service installs itself here; until one is installed no advertisement is
// ever ready, so every request answers false and nothing is paid.
#pragma once

#include <functional>
#include <string>

namespace Tarvio::Collection {

namespace AdvertisementConstants {
inline constexpr const char* SkinUnlockRewarded = "skin_unlock_rewarded";
inline constexpr const char* ShopReward = "shop_reward";
} // namespace AdvertisementConstants

class RewardedAds {
public:
    // Shows the placement's advertisement; the callback hears true only when the reward was earned.
    using Show = std::function<void(const std::string& placement, std::function<void(bool)> onResult)>;

    static void Install(Show show);
    static void Reset();
    static void ShowRewardedAd(const std::string& placement, std::function<void(bool)> onResult);
};

} // namespace Tarvio::Collection
