/*
 * Runs the advertising cycle on static state shared by all callers. Initialize loads the settings,
 * creates the helper behaviour and starts the SDK; its ready notice subscribes the handlers and
 * schedules the first loads. A loaded notice sets an availability flag, and a show request uses it
 * up, pauses the game and hands over to the SDK. The hidden or display-failed notice then asks for
 * the next load, restores time and answers the requester. Failed loads go back through the
 * behaviour for a delayed retry.
 */
#include "Runtime/Services/Advertising/AdvertisingManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/Connectivity.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Runtime/Services/Analytics/VideoAdsEvents.h"

namespace Corvex::Scripts::Systems::Advertising {

using Engine::Services::AdsMediation;

namespace {
// Seconds from the SDK's ready notice to the first load request of each kind; the interstitial
// follows five seconds after the rewarded one.
constexpr float FirstRewardedLoadDelay = 5.f;
constexpr float FirstInterstitialLoadDelay = 10.f;

// Real time keeps running while the time scale is 0, so the cooldown does too. It counts from
// start-up, so these values mean nothing in another launch.
float Now() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

// E is the analytics event type to build; reachability is sampled at the moment of sending.
template <class E> void Send(bool rewarded, const std::string& placement, const std::string& result) {
    Analytics::AnalyticsManager::SendEvent(E(rewarded ? "rewarded" : "interstitial", placement, result,
                                             Engine::Services::Connectivity::IsReachable()));
}

// Null when either the settings or their unit reference is missing. A true result from one of the
// Use methods therefore also means that settings->adUnitsSettings can be dereferenced.
const AdUnitsSettings* Units(const AdvertisingSettings* settings) {
    return settings ? settings->adUnitsSettings : nullptr;
}
} // namespace

bool AdvertisingManager::UseBanner() {
    return Units(settings) && Units(settings)->UseBanner();
}

bool AdvertisingManager::UseInterstitials() {
    return Units(settings) && Units(settings)->UseInterstitials();
}

bool AdvertisingManager::UseRewardedAds() {
    return Units(settings) && Units(settings)->UseRewardedAds();
}

void AdvertisingManager::Initialize() {
    settings = Engine::AssetDatabase::TryLoad<AdvertisingSettings>(AdvertisingSettings::ResourceName);
    auto* behaviour = CorvexCore::InitializeManagerBehaviour<AdvertisingManagerBehaviour>();
    // The delayed routines call back through these pointers, so they are set before anything can
    // schedule a load.
    behaviour->wiring.interstitialLoad = &LoadInterstitial;
    behaviour->wiring.rewardedAdLoad = &LoadRewardedAd;
    advertisingManagerBehaviour = behaviour;
    // Without settings the SDK is not started and no handler is subscribed; show requests then end
    // at once with nothing shown.
    if (!settings) return;

    if (!SaveManager::Exists(IsFirstLaunchSaveKey)) {
        // Back-dates the last show so that the ordinary cooldown test yields the first-launch
        // delay. With a delay of 60 and a cooldown of 30 this stores 30, and interstitials are
        // refused until 60 seconds have passed. A delay shorter than the cooldown gives a negative
        // value, which works the same way.
        lastAdShowTime =
            static_cast<float>(settings->firstInterstitialShowDelay - settings->interstitialShowCooldown);
        SaveManager::Save(IsFirstLaunchSaveKey, true);
    }
    // Subscribed before the SDK starts, so the ready notice cannot be missed.
    AdsMediation::sdkInitialized.Add(&HandleSdkInitialization);
    AdsMediation::SetSdkKey(settings->appId);
    AdsMediation::InitializeSdk();
}

void AdvertisingManager::HandleSdkInitialization() {
    auto* behaviour = advertisingManagerBehaviour.Get();
    // A kind without a unit id gets neither handlers nor a first load. Handlers are added before
    // the load is scheduled, so its result finds them in place.
    if (UseRewardedAds()) {
        AdsMediation::rewarded.loadFailed.Add(&OnRewardedLoadFailed);
        AdsMediation::rewarded.displayFailed.Add(&OnRewardedDisplayFailed);
        AdsMediation::rewarded.clicked.Add(&OnRewardedClicked);
        AdsMediation::rewarded.hidden.Add(&OnRewardedHidden);
        AdsMediation::rewarded.loaded.Add(&OnRewardedLoaded);
        AdsMediation::rewardReceived.Add(&OnRewardReceived);
        if (behaviour) behaviour->LoadRewardedAdWithDelay(FirstRewardedLoadDelay);
    }
    if (UseInterstitials()) {
        AdsMediation::interstitial.loadFailed.Add(&OnInterstitialLoadFailed);
        AdsMediation::interstitial.displayFailed.Add(&OnInterstitialDisplayFailed);
        AdsMediation::interstitial.hidden.Add(&OnInterstitialHidden);
        AdsMediation::interstitial.loaded.Add(&OnInterstitialLoaded);
        AdsMediation::interstitial.clicked.Add(&OnInterstitialClicked);
        if (behaviour) behaviour->LoadInterstitialWithDelay(FirstInterstitialLoadDelay);
    }
    if (UseBanner()) {
        AdsMediation::bannerLoaded.Add(&OnBannerLoaded);
        AdsMediation::CreateBanner(settings->adUnitsSettings->bannerAdUnit);
    }
    Engine::Services::DebugConsole::AddAction(
        MediationDebuggerAction, [] { Engine::Services::DebugConsole::ShowReport(OpenMediationDebugger()); });
}

std::string AdvertisingManager::OpenMediationDebugger() {
    return AdsMediation::ShowMediationDebugger();
}

void AdvertisingManager::LoadInterstitial() {
    if (!UseInterstitials()) return;
    Engine::Log::Info("Load Interstitial");
    AdsMediation::LoadInterstitial(settings->adUnitsSettings->interstitialAdUnit);
}

void AdvertisingManager::LoadRewardedAd() {
    Engine::Log::Info("Load Rewarded Ad");
    if (Units(settings)) AdsMediation::LoadRewardedAd(settings->adUnitsSettings->rewardedAdUnit);
}

void AdvertisingManager::ShowInterstitial(const std::string& placement,
                                          InterstitialAdClosedDelegate onInterstitialAdClosed) {
    // Placement and callback are stored before any check, because each early exit answers through
    // CallInterstitialRequester, which reads the stored callback.
    interstitialPlacement = placement;
    onInterstitialAdClosedEvent = std::move(onInterstitialAdClosed);
    if (!UseInterstitials()) return CallInterstitialRequester();
    // After a show that ended at 100 with a cooldown of 30, requests are refused up to and
    // including 130. A refusal here comes before the availability event, so analytics counts only
    // requests that passed the cooldown.
    if (lastAdShowTime + static_cast<float>(settings->interstitialShowCooldown) >= Now())
        return CallInterstitialRequester();
    Send<Analytics::VideoAdsAvailableEvent>(false, placement,
                                            isInterstitialAvailable ? "success" : "not_available");
    if (!isInterstitialAvailable) return CallInterstitialRequester();
    // One load serves one show; the flag stays false until the next loaded notice.
    isInterstitialAvailable = false;
    isLastInterstitialClicked = false;
    HandleAdOpened();
    Send<Analytics::VideoAdsStartedEvent>(false, placement, "start");
    AdsMediation::ShowInterstitial(settings->adUnitsSettings->interstitialAdUnit);
}

void AdvertisingManager::ShowRewardedAd(const std::string& placement,
                                        RewardedAdClosedDelegate onRewardedAdClosed) {
    rewardedAdPlacement = placement;
    Send<Analytics::VideoAdsAvailableEvent>(true, placement,
                                            isRewardedAdAvailable ? "success" : "not_available");
    // A refused request is answered straight from the parameter, leaving the stored callback
    // untouched.
    if (!isRewardedAdAvailable || !UseRewardedAds()) {
        if (onRewardedAdClosed) onRewardedAdClosed(false);
        return;
    }
    isRewardedAdAvailable = false;
    isLastRewardedAdClicked = false;
    // Cleared for each show, so a reward from an earlier advertisement cannot count for this one.
    isLastRewardedAdSuccessful = false;
    onRewardedAdClosedEvent = std::move(onRewardedAdClosed);
    HandleAdOpened();
    Send<Analytics::VideoAdsStartedEvent>(true, placement, "start");
    AdsMediation::ShowRewardedAd(settings->adUnitsSettings->rewardedAdUnit);
}

void AdvertisingManager::HandleAdOpened() {
    // Listeners run before the time scale is saved, so a scale they set here is the one restored
    // on closing.
    adOpenedEvent.Invoke();
    if (UseBanner()) AdsMediation::HideBanner(settings->adUnitsSettings->bannerAdUnit);
    currentTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.f);
}

void AdvertisingManager::HandleAdClosed() {
    // Time runs again before the listeners are told, so a scale they set is not overwritten.
    Engine::Time::SetTimeScale(currentTimeScale);
    adClosedEvent.Invoke();
    if (UseBanner()) AdsMediation::ShowBanner(settings->adUnitsSettings->bannerAdUnit);
}

// Each request is answered once: the requester is let go before it runs, so a second close or
// failure notice for the same advertisement cannot answer it again.
void AdvertisingManager::CallInterstitialRequester() {
    InterstitialAdClosedDelegate requester = std::move(onInterstitialAdClosedEvent);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    onInterstitialAdClosedEvent = nullptr;
    if (requester) requester();
}

void AdvertisingManager::CallRewardedRequester(bool success) {
    RewardedAdClosedDelegate requester = std::move(onRewardedAdClosedEvent);
    onRewardedAdClosedEvent = nullptr;
    if (requester) requester(success);
}

void AdvertisingManager::OnInterstitialLoaded(std::string) {
    Engine::Log::Info("Interstitial Available");
    isInterstitialAvailable = true;
}

void AdvertisingManager::OnInterstitialLoadFailed(std::string) {
    Engine::Log::Info("Interstitial Load failed");
    // The behaviour is held weakly; once it is gone, no retry is scheduled.
    if (auto* behaviour = advertisingManagerBehaviour.Get())
        behaviour->LoadInterstitialWithDelay(settings->adLoadDelay);
}

void AdvertisingManager::OnInterstitialClicked(std::string) {
    isLastInterstitialClicked = true;
}

void AdvertisingManager::OnInterstitialHidden(std::string) {
    // The cooldown starts when the advertisement closes, not when it opens.
    lastAdShowTime = Now();
    LoadInterstitial();
    Send<Analytics::VideoAdsWatchEvent>(false, interstitialPlacement,
                                        isLastInterstitialClicked ? "clicked" : "watched");
    HandleAdClosed();
    // The requester runs last, after time and banner are restored, so it may safely build on a
    // running game.
    CallInterstitialRequester();
}

void AdvertisingManager::OnInterstitialDisplayFailed(std::string) {
    // A failed display starts the cooldown as well, so the next request does not try again
    // immediately.
    lastAdShowTime = Now();
    LoadInterstitial();
    Send<Analytics::VideoAdsWatchEvent>(false, interstitialPlacement, "failed");
    HandleAdClosed();
    CallInterstitialRequester();
}

void AdvertisingManager::OnRewardedLoaded(std::string) {
    Engine::Log::Info("Rewarded Ad Available");
    isRewardedAdAvailable = true;
}

void AdvertisingManager::OnRewardedLoadFailed(std::string) {
    Engine::Log::Info("Rewarded Ad Load failed");
    if (auto* behaviour = advertisingManagerBehaviour.Get())
        behaviour->LoadRewardedAdWithDelay(settings->adLoadDelay);
}

void AdvertisingManager::OnRewardedClicked(std::string) {
    isLastRewardedAdClicked = true;
}

// Only notes the reward; the requester hears of it from OnRewardedHidden, which reads this flag
// when the advertisement closes.
void AdvertisingManager::OnRewardReceived(std::string) {
    isLastRewardedAdSuccessful = true;
}

void AdvertisingManager::OnRewardedHidden(std::string) {
    const bool rewarded = isLastRewardedAdSuccessful;
    // A click takes precedence in the report: a clicked advertisement without a reward is sent as
    // "clicked", while its requester still gets false.
    Send<Analytics::VideoAdsWatchEvent>(true, rewardedAdPlacement,
                                        isLastRewardedAdClicked ? "clicked"
                                        : rewarded              ? "watched"
                                                                : "canceled");
    LoadRewardedAd();
    HandleAdClosed();
    // A rewarded view also holds back the next interstitial for the cooldown; one closed without a
    // reward does not.
    if (rewarded) lastAdShowTime = Now();
    CallRewardedRequester(rewarded);
}

// Leaves lastAdShowTime alone, so a failed rewarded display does not delay interstitials.
void AdvertisingManager::OnRewardedDisplayFailed(std::string) {
    Send<Analytics::VideoAdsWatchEvent>(true, rewardedAdPlacement, "failed");
    LoadRewardedAd();
    HandleAdClosed();
    CallRewardedRequester(false);
}

// The banner is only created at start-up and first appears here, once it has content.
void AdvertisingManager::OnBannerLoaded(std::string unit) {
    AdsMediation::ShowBanner(unit);
}

void AdvertisingManager::Reset() {
    // The object may already have been destroyed, hence the look-up through the weak reference
    // before it is dropped.
    if (auto* live = advertisingManagerBehaviour.Get())
        Engine::Object::DestroyImmediate(live->GetGameObject());
    advertisingManagerBehaviour.Reset();
    settings = nullptr;
    lastAdShowTime = 0.f;
    currentTimeScale = 1.f;
    isInterstitialAvailable = isLastInterstitialClicked = false;
    isLastRewardedAdClicked = isLastRewardedAdSuccessful = isRewardedAdAvailable = false;
    rewardedAdPlacement.clear();
    interstitialPlacement.clear();
    onRewardedAdClosedEvent = nullptr;
    onInterstitialAdClosedEvent = nullptr;
    adOpenedEvent.Clear();
    adClosedEvent.Clear();
    AdsMediation::Reset();
}

} // namespace Corvex::Scripts::Systems::Advertising
