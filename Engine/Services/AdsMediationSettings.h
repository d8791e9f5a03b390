// The advertisement mediation stand-in's authored behaviour ("Ads Mediation/Settings"): how long
// it takes to start and to load, how often a request fills or a show fails (drawn from a seeded
// generator, so runs repeat), how long each kind of advertisement runs, and the house
// advertisements it shows for the game's own cars and levels.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Services {

struct HouseAd {
    std::string title;
    std::string tagline;
    std::string action = "PLAY NOW";
    Color color{0.12f, 0.45f, 0.85f, 1.f};
};

struct AdsMediationConfig {
    float initializeDelay = 1.f; // seconds from start to the ready notification
    float loadDelay = 1.5f;      // seconds from a load request to loaded or failed
    float fillRate = 0.9f;       // share of loads that fill
    float failureRate = 0.f;     // share of shows that fail to display
    uint32_t seed = 7;
    float interstitialCloseDelay = 3.f; // seconds before an interstitial can be closed
    float interstitialLength = 5.f;     // seconds of its countdown
    float rewardedLength = 6.f;         // seconds to watch for the reward
    float bannerLoadDelay = 1.f;
    std::vector<HouseAd> houseAds;
};

class AdsMediationSettings : public Asset {
public:
    static constexpr const char* ResourceName = "Ads Mediation/Settings";

    void Load(const AssetReader& reader) override;

    AdsMediationConfig config;
};

} // namespace Engine::Services
