/*
 * Fills the two advertising assets from their readers and registers both types. The numeric
 * settings are range-checked after reading, so the advertising code can use them without checks of
 * its own.
 */
#include "Runtime/Services/Advertising/AdvertisingSettings.h"

#include "Engine/Core/AssetReader.h"

namespace Corvex::Scripts::Systems::Advertising {

void AdUnitsSettings::Load(const Engine::AssetReader& reader) {
    reader.Read("bannerAdUnit", bannerAdUnit);
    reader.Read("interstitialAdUnit", interstitialAdUnit);
    reader.Read("rewardedAdUnit", rewardedAdUnit);
}

void AdvertisingSettings::Load(const Engine::AssetReader& reader) {
    reader.Read("appId", appId);
    reader.Read("firstInterstitialShowDelay", firstInterstitialShowDelay);
    reader.Read("interstitialShowCooldown", interstitialShowCooldown);
    reader.Read("adLoadDelay", adLoadDelay);
    reader.Ref("adUnitsSettings", adUnitsSettings);
    // Both limits are inclusive, and zero is allowed: it switches off the wait. The upper bound
    // also keeps the difference of the two values well within an int.
    if (firstInterstitialShowDelay < 0 || firstInterstitialShowDelay > 86400)
        reader.Fail("firstInterstitialShowDelay", "must be between 0 and 86400 seconds");
    if (interstitialShowCooldown < 0 || interstitialShowCooldown > 86400)
        reader.Fail("interstitialShowCooldown", "must be between 0 and 86400 seconds");
    // A failed load is retried after this wait; zero or less would retry every frame.
    if (!(adLoadDelay > 0.f && adLoadDelay <= 3600.f))
        reader.Fail("adLoadDelay", "must be above 0 and at most 3600 seconds");
}

TARVIO_REGISTER_ASSET(AdUnitsSettings);
TARVIO_REGISTER_ASSET(AdvertisingSettings);

} // namespace Corvex::Scripts::Systems::Advertising
