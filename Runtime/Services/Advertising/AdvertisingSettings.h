// "Advertising System/Settings" and its advertisement units: the SDK key, the first-launch delay
// and cooldown of interstitials, the wait before retrying a failed load, and one unit id per
// kind (an empty id switches that kind off).
#pragma once

#include "Engine/Core/Asset.h"

#include <string>

namespace Corvex::Scripts::Systems::Advertising {

class AdUnitsSettings : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override;

    bool UseBanner() const { return !bannerAdUnit.empty(); }
    bool UseInterstitials() const { return !interstitialAdUnit.empty(); }
    bool UseRewardedAds() const { return !rewardedAdUnit.empty(); }

    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
};

class AdvertisingSettings : public Engine::Asset {
public:
    static constexpr const char* ResourceName = "Advertising System/Settings";
    void Load(const Engine::AssetReader& reader) override;

    std::string appId;
    int firstInterstitialShowDelay = 60;
    int interstitialShowCooldown = 30;
    float adLoadDelay = 10.f;
    AdUnitsSettings* adUnitsSettings = nullptr;
};

} // namespace Corvex::Scripts::Systems::Advertising
