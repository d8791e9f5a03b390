// The advertising service's object under the managers holder: runs its delayed loads as routines
// on scaled game time, so they wait while an advertisement holds the game still.
#pragma once

#include "Engine/Core/Component.h"

namespace Corvex::Scripts::Systems::Advertising {

class AdvertisingManagerBehaviour : public Engine::Component {
public:
    void LoadInterstitialWithDelay(float delay);
    void LoadRewardedAdWithDelay(float delay);

    struct Wiring {
        void (*interstitialLoad)() = [] {};
        void (*rewardedAdLoad)() = [] {};
    };
    Wiring wiring;

private:
    Engine::Routine LoadAfter(float delay, bool interstitial);
};

} // namespace Corvex::Scripts::Systems::Advertising
