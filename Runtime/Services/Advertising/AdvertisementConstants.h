// The placements the game asks advertisements for.
#pragma once

namespace Corvex::Scripts::Systems::Advertising::AdvertisementConstants {

inline constexpr const char* LevelEndInterstitial = "level_end_interstitial";
inline constexpr const char* SkinUnlockRewarded = "skin_unlock_rewarded";
inline constexpr const char* ShopReward = "shop_reward";

} // namespace Corvex::Scripts::Systems::Advertising::AdvertisementConstants
