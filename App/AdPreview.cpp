/*
 * Registers a hook that runs after each update, asks for an advertisement of the chosen kind when
 * one is available, and stops asking once the mediation service reports an open one.
 */
#include "App/AdPreview.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/AdsMediation.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"

#include <cstdio>
#include <memory>

namespace App {

void InstallAdPreview(const std::string& kind) {
    using Corvex::Scripts::Systems::Advertising::AdvertisingManager;
    // The hook outlives this call, so the flag is held through a shared pointer, and copies of the
    // lambda see the same one.
    auto shown = std::make_shared<bool>(false);
    const bool rewarded = kind == "rewarded";
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterUpdate, [shown, rewarded] {
        if (*shown) return;
        if (rewarded) {
            if (!AdvertisingManager::IsRewardedAdAvailable()) return;
            AdvertisingManager::ShowRewardedAd("preview", nullptr);
        } else {
            if (!AdvertisingManager::IsInterstitialAvailable()) return;
            // Answered at once (nothing shown) until the frequency rules allow one.
            AdvertisingManager::ShowInterstitial("preview", nullptr);
        }
        *shown = Engine::Services::AdsMediation::OpenAd().has_value();
        // True here only once, since the check at the top ends later frames.
        if (*shown)
            std::printf("ad preview: shown at frame %lld\n",
                        static_cast<long long>(Engine::Time::FrameCount()));
    });
}

} // namespace App
