/*
 * Passes an advertisement request on to the one installed function, or answers it with false when
 * there is none.
 */
#include "Runtime/Collection/RewardedAds.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

namespace Tarvio::Collection {

namespace {
RewardedAds::Show& Installed() {
    static RewardedAds::Show show;
    return show;
}
} // namespace

void RewardedAds::Install(Show show) {
    Installed() = std::move(show);
}

void RewardedAds::Reset() {
    Installed() = nullptr;
}

void RewardedAds::ShowRewardedAd(const std::string& placement, std::function<void(bool)> onResult) {
    if (Installed()) {
        // `onResult` is moved away here, so the return below also keeps it from being used again.
        Installed()(placement, std::move(onResult));
        return;
    }
    Engine::Log::Info("No rewarded advertisement is ready for \"" + placement + "\"");
    // Runs before ShowRewardedAd returns, so a caller must be ready for an immediate answer.
    if (onResult) onResult(false);
}

} // namespace Tarvio::Collection

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 320, "Tarvio::Collection::RewardedAds",
                                           &Tarvio::Collection::RewardedAds::Reset};
} // namespace
