// The framework's advertising service. Starts the mediation SDK, keeps one interstitial and one
// rewarded advertisement loaded (retrying failed loads), shows them on request under the
// frequency rules (a first-launch delay and a cooldown between interstitials), keeps the optional
// banner at the bottom, holds the game still (time scale 0) while a full-screen advertisement is
// open, reports every step to analytics, and calls the requester back once it is over.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Services/Advertising/AdvertisingManagerBehaviour.h"
#include "Runtime/Services/Advertising/AdvertisingSettings.h"

#include <functional>
#include <string>

namespace Corvex::Scripts::Systems::Advertising {

using InterstitialAdClosedDelegate = std::function<void()>;
using RewardedAdClosedDelegate = std::function<void(bool success)>;

class AdvertisingManager {
public:
    static constexpr const char* IsFirstLaunchSaveKey = "CX_IFL";

    // Start-up initialiser.
    static void Initialize();

    // The callback runs exactly once: at once when nothing is shown, else when the
    // advertisement has closed or failed to show.
    static void ShowInterstitial(const std::string& placement,
                                 InterstitialAdClosedDelegate onInterstitialAdClosed);
    // The callback gets true only when the reward was granted; false at once when nothing is
    // ready, or later when the advertisement failed or was closed early.
    static void ShowRewardedAd(const std::string& placement, RewardedAdClosedDelegate onRewardedAdClosed);

    static bool IsRewardedAdAvailable() { return isRewardedAdAvailable_; }
    static void SetIsRewardedAdAvailable(bool value) { isRewardedAdAvailable_ = value; }
    static bool UseBanner();
    static bool UseInterstitials();
    static bool UseRewardedAds();

    // The debug console's button that shows the mediation debugger's text.
    static constexpr const char* MediationDebuggerAction = "Mediation Debugger";
    // Shows the mediation SDK's state in the console and the log.
    static std::string OpenMediationDebugger();

    static void LoadInterstitial();
    static void LoadRewardedAd();

    static inline Engine::Event<> adOpenedEvent;
    static inline Engine::Event<> adClosedEvent;

    // Read for tests and tools.
    static float LastAdShowTime() { return lastAdShowTime_; }
    static bool IsInterstitialAvailable() { return isInterstitialAvailable_; }
    static const AdvertisingSettings* Settings() { return settings_; }
    static AdvertisingManagerBehaviour* Behaviour() { return advertisingManagerBehaviour_.Get(); }

    static void Reset();

private:
    static void HandleSdkInitialization();
    static void HandleAdOpened();
    static void HandleAdClosed();
    static void CallInterstitialRequester();
    static void CallRewardedRequester(bool success);

    static void OnInterstitialLoaded(std::string unit);
    static void OnInterstitialLoadFailed(std::string unit);
    static void OnInterstitialDisplayFailed(std::string unit);
    static void OnInterstitialClicked(std::string unit);
    static void OnInterstitialHidden(std::string unit);
    static void OnRewardedLoaded(std::string unit);
    static void OnRewardedLoadFailed(std::string unit);
    static void OnRewardedDisplayFailed(std::string unit);
    static void OnRewardedClicked(std::string unit);
    static void OnRewardReceived(std::string unit);
    static void OnRewardedHidden(std::string unit);
    static void OnBannerLoaded(std::string unit);

    static inline Engine::Weak<AdvertisingManagerBehaviour> advertisingManagerBehaviour_;
    static inline AdvertisingSettings* settings_ = nullptr;
    static inline float lastAdShowTime_ = 0.f;
    static inline float currentTimeScale_ = 1.f;
    static inline bool isInterstitialAvailable_ = false;
    static inline bool isLastInterstitialClicked_ = false;
    static inline bool isLastRewardedAdClicked_ = false;
    static inline bool isLastRewardedAdSuccessful_ = false;
    static inline bool isRewardedAdAvailable_ = false;
    static inline std::string rewardedAdPlacement_;
    static inline std::string interstitialPlacement_;
    static inline RewardedAdClosedDelegate onRewardedAdClosedEvent_;
    static inline InterstitialAdClosedDelegate onInterstitialAdClosedEvent_;
};

} // namespace Corvex::Scripts::Systems::Advertising
