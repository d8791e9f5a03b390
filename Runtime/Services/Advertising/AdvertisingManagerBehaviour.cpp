/*
 * Starts a separate routine for each delayed load request, which waits and then calls the wired
 * load function of that kind. Requests are not merged: two calls lead to two loads.
 */
#include "Runtime/Services/Advertising/AdvertisingManagerBehaviour.h"

namespace Corvex::Scripts::Systems::Advertising {

void AdvertisingManagerBehaviour::LoadInterstitialWithDelay(float delay) {
    StartRoutine(LoadAfter(delay, true));
}

void AdvertisingManagerBehaviour::LoadRewardedAdWithDelay(float delay) {
    StartRoutine(LoadAfter(delay, false));
}

Engine::Routine AdvertisingManagerBehaviour::LoadAfter(float delay, bool interstitial) {
    co_await Engine::WaitSeconds{delay};
    if (interstitial)
        wiring.interstitialLoad();
    else
        wiring.rewardedAdLoad();
}

} // namespace Corvex::Scripts::Systems::Advertising
