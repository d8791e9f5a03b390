/*
 * Loads and shows interstitials, rewarded ads and a banner through AdsMediation, and tells each
 * requester how its ad ended. Initialize() must run first: it loads the settings, creates the
 * behaviour that delays loads, and starts the SDK, whose ready notice adds the handlers and
 * schedules the first loads. A show call then uses up the loaded ad, freezes game time and waits
 * for the hidden or display-failed notice, which loads the next ad, restores time and answers the
 * requester. The availability flags, stored requesters and last show time are shared by all these
 * steps.
 */
#include "Runtime/Services/Advertising/AdvertisingManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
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
// The rewarded ad is asked for first and the interstitial later, so the two first loads do not
// start together.
constexpr float FirstRewardedLoadDelay = 5.f;
constexpr float FirstInterstitialLoadDelay = 10.f;

// Real time rather than game time, because the time scale is 0 while an ad is open.
// lastAdShowTime_ is kept on this same clock.
float Now() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

// E is the analytics event type; the connection state is read at the moment of sending.
template <class E> void Send(bool rewarded, const std::string& placement, const std::string& result) {
    Analytics::AnalyticsManager::SendEvent(E(rewarded ? "rewarded" : "interstitial", placement, result,
                                             Engine::Services::Connectivity::IsReachable()));
}

// Null when either the settings or their ad units are absent, which makes all three Use checks
// false.
const AdUnitsSettings* Units(const AdvertisingSettings* settings) {
    return settings ? settings->adUnitsSettings : nullptr;
}
} // namespace

bool AdvertisingManager::UseBanner() {
    return Units(settings_) && Units(settings_)->UseBanner();
}

bool AdvertisingManager::UseInterstitials() {
    return Units(settings_) && Units(settings_)->UseInterstitials();
}

bool AdvertisingManager::UseRewardedAds() {
    return Units(settings_) && Units(settings_)->UseRewardedAds();
}

void AdvertisingManager::Initialize() {
    settings_ = Engine::AssetDatabase::TryLoad<AdvertisingSettings>(AdvertisingSettings::ResourceName);
    // Created and wired even without settings; only the SDK start below depends on them.
    auto* behaviour = CorvexCore::InitializeManagerBehaviour<AdvertisingManagerBehaviour>();
    behaviour->wiring.interstitialLoad = &LoadInterstitial;
    behaviour->wiring.rewardedAdLoad = &LoadRewardedAd;
    advertisingManagerBehaviour_ = behaviour;
    if (!settings_) return;

    // Back-dates the last show so that the cooldown ends at the first-show delay. With a delay of
    // 60 and a cooldown of 30 this stores 30, and ShowInterstitial() refuses until the clock has
    // passed 30 + 30 = 60. The saved key keeps later launches from doing this again.
    if (!SaveManager::Exists(IsFirstLaunchSaveKey)) {
        lastAdShowTime_ =
            static_cast<float>(settings_->firstInterstitialShowDelay - settings_->interstitialShowCooldown);
        SaveManager::Save(IsFirstLaunchSaveKey, true);
    }
    // Added before the SDK is started, so the ready notice cannot come before its handler.
    AdsMediation::sdkInitialized.Add(&HandleSdkInitialization);
    AdsMediation::SetSdkKey(settings_->appId);
    AdsMediation::InitializeSdk();
}

// Formats switched off in the settings get neither handlers nor a first load. Within each format
// the handlers go in before the load is scheduled, so its outcome is heard.
void AdvertisingManager::HandleSdkInitialization() {
    auto* behaviour = advertisingManagerBehaviour_.Get();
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
        AdsMediation::CreateBanner(settings_->adUnitsSettings->bannerAdUnit);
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
    AdsMediation::LoadInterstitial(settings_->adUnitsSettings->interstitialAdUnit);
}

void AdvertisingManager::LoadRewardedAd() {
    Engine::Log::Info("Load Rewarded Ad");
    if (Units(settings_)) AdsMediation::LoadRewardedAd(settings_->adUnitsSettings->rewardedAdUnit);
}

// The requester is answered on every path: at once when no ad can be shown, otherwise from the
// hidden or display-failed handler.
void AdvertisingManager::ShowInterstitial(const std::string& placement,
                                          InterstitialAdClosedDelegate onInterstitialAdClosed) {
    interstitialPlacement_ = placement;
    onInterstitialAdClosedEvent_ = std::move(onInterstitialAdClosed);
    if (!UseInterstitials()) return CallInterstitialRequester();
    // The limit itself still refuses: with the last ad at 100 and a cooldown of 30, a request at
    // exactly 130 is turned away. Requests refused here or by the switch above send no
    // availability event.
    if (lastAdShowTime_ + static_cast<float>(settings_->interstitialShowCooldown) >= Now())
        return CallInterstitialRequester();
    Send<Analytics::VideoAdsAvailableEvent>(false, placement,
                                            isInterstitialAvailable_ ? "success" : "not_available");
    if (!isInterstitialAvailable_) return CallInterstitialRequester();
    // A loaded ad serves one show; OnInterstitialLoaded() sets the flag again.
    isInterstitialAvailable_ = false;
    isLastInterstitialClicked_ = false;
    HandleAdOpened();
    Send<Analytics::VideoAdsStartedEvent>(false, placement, "start");
    AdsMediation::ShowInterstitial(settings_->adUnitsSettings->interstitialAdUnit);
}

void AdvertisingManager::ShowRewardedAd(const std::string& placement,
                                        RewardedAdClosedDelegate onRewardedAdClosed) {
    rewardedAdPlacement_ = placement;
    Send<Analytics::VideoAdsAvailableEvent>(true, placement,
                                            isRewardedAdAvailable_ ? "success" : "not_available");
    // Answers the new request directly and leaves onRewardedAdClosedEvent_ untouched, so a request
    // still waiting for its ad to close keeps its own callback.
    if (!isRewardedAdAvailable_ || !UseRewardedAds()) {
        if (onRewardedAdClosed) onRewardedAdClosed(false);
        return;
    }
    isRewardedAdAvailable_ = false;
    isLastRewardedAdClicked_ = false;
    // Cleared for each show, so a reward earned by an earlier ad cannot count for this one.
    isLastRewardedAdSuccessful_ = false;
    onRewardedAdClosedEvent_ = std::move(onRewardedAdClosed);
    HandleAdOpened();
    Send<Analytics::VideoAdsStartedEvent>(true, placement, "start");
    AdsMediation::ShowRewardedAd(settings_->adUnitsSettings->rewardedAdUnit);
}

// Needs one HandleAdClosed() for each call: a second opening in between would save 0 as the scale
// to restore. Listeners run before the scale is read, so a change they make is the one restored
// later.
void AdvertisingManager::HandleAdOpened() {
    adOpenedEvent.Invoke();
    if (UseBanner()) AdsMediation::HideBanner(settings_->adUnitsSettings->bannerAdUnit);
    currentTimeScale_ = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.f);
}

// Time runs again before the listeners are told, so a scale they set is not overwritten.
void AdvertisingManager::HandleAdClosed() {
    Engine::Time::SetTimeScale(currentTimeScale_);
    adClosedEvent.Invoke();
    if (UseBanner()) AdsMediation::ShowBanner(settings_->adUnitsSettings->bannerAdUnit);
}

// Each request is answered once: the requester is let go before it runs, so a second close or
// failure notice for the same advertisement cannot answer it again.
void AdvertisingManager::CallInterstitialRequester() {
    // Emptying the field before the call also means that a requester asking for another
    // interstitial from inside its callback keeps that new request.
    InterstitialAdClosedDelegate requester = std::move(onInterstitialAdClosedEvent_);
    onInterstitialAdClosedEvent_ = nullptr;
    if (requester) requester();
}

void AdvertisingManager::CallRewardedRequester(bool success) {
    RewardedAdClosedDelegate requester = std::move(onRewardedAdClosedEvent_);
    onRewardedAdClosedEvent_ = nullptr;
    if (requester) requester(success);
}

void AdvertisingManager::OnInterstitialLoaded(std::string) {
    Engine::Log::Info("Interstitial Available");
    isInterstitialAvailable_ = true;
}

void AdvertisingManager::OnInterstitialLoadFailed(std::string) {
    Engine::Log::Info("Interstitial Load failed");
    // Each failed load schedules the next try, so loading repeats at this delay until one succeeds
    // or the behaviour is gone.
    if (auto* behaviour = advertisingManagerBehaviour_.Get())
        behaviour->LoadInterstitialWithDelay(settings_->adLoadDelay);
}

void AdvertisingManager::OnInterstitialClicked(std::string) {
    isLastInterstitialClicked_ = true;
}

// The requester comes last, when the cooldown has restarted, the next load is under way and game
// time is back.
void AdvertisingManager::OnInterstitialHidden(std::string) {
    lastAdShowTime_ = Now();
    LoadInterstitial();
    Send<Analytics::VideoAdsWatchEvent>(false, interstitialPlacement_,
                                        isLastInterstitialClicked_ ? "clicked" : "watched");
    HandleAdClosed();
    CallInterstitialRequester();
}

// A failed display restarts the cooldown just as a shown ad does, and undoes the freeze made when
// the ad was opened.
void AdvertisingManager::OnInterstitialDisplayFailed(std::string) {
    lastAdShowTime_ = Now();
    LoadInterstitial();
    Send<Analytics::VideoAdsWatchEvent>(false, interstitialPlacement_, "failed");
    HandleAdClosed();
    CallInterstitialRequester();
}

void AdvertisingManager::OnRewardedLoaded(std::string) {
    Engine::Log::Info("Rewarded Ad Available");
    isRewardedAdAvailable_ = true;
}

void AdvertisingManager::OnRewardedLoadFailed(std::string) {
    Engine::Log::Info("Rewarded Ad Load failed");
    if (auto* behaviour = advertisingManagerBehaviour_.Get())
        behaviour->LoadRewardedAdWithDelay(settings_->adLoadDelay);
}

void AdvertisingManager::OnRewardedClicked(std::string) {
    isLastRewardedAdClicked_ = true;
}

// Only notes the reward; the requester hears of it when the ad is hidden, so this notice has to
// arrive before that one to count.
void AdvertisingManager::OnRewardReceived(std::string) {
    isLastRewardedAdSuccessful_ = true;
}

void AdvertisingManager::OnRewardedHidden(std::string) {
    const bool rewarded = isLastRewardedAdSuccessful_;
    // A click outranks the rest in the event: an ad clicked but left without a reward reports
    // "clicked", while its requester still gets false.
    Send<Analytics::VideoAdsWatchEvent>(true, rewardedAdPlacement_,
                                        isLastRewardedAdClicked_ ? "clicked"
                                        : rewarded               ? "watched"
                                                                 : "canceled");
    LoadRewardedAd();
    HandleAdClosed();
    // Only an ad that earned its reward holds back the next interstitial; one closed early leaves
    // the cooldown as it was.
    if (rewarded) lastAdShowTime_ = Now();
    CallRewardedRequester(rewarded);
}

// Unlike a failed interstitial, this does not touch the cooldown.
void AdvertisingManager::OnRewardedDisplayFailed(std::string) {
    Send<Analytics::VideoAdsWatchEvent>(true, rewardedAdPlacement_, "failed");
    LoadRewardedAd();
    HandleAdClosed();
    CallRewardedRequester(false);
}

void AdvertisingManager::OnBannerLoaded(std::string unit) {
    AdsMediation::ShowBanner(unit);
}

// Returns the static state to its starting values. Requesters still waiting are dropped without an
// answer, and the behaviour's object is destroyed at once, which takes it away before the settings
// are let go.
void AdvertisingManager::Reset() {
    if (auto* live = advertisingManagerBehaviour_.Get())
        Engine::Object::DestroyImmediate(live->GetGameObject());
    advertisingManagerBehaviour_.Reset();
    settings_ = nullptr;
    lastAdShowTime_ = 0.f;
    currentTimeScale_ = 1.f;
    isInterstitialAvailable_ = isLastInterstitialClicked_ = false;
    isLastRewardedAdClicked_ = isLastRewardedAdSuccessful_ = isRewardedAdAvailable_ = false;
    rewardedAdPlacement_.clear();
    interstitialPlacement_.clear();
    onRewardedAdClosedEvent_ = nullptr;
    onInterstitialAdClosedEvent_ = nullptr;
    adOpenedEvent.Clear();
    adClosedEvent.Clear();
    AdsMediation::Reset();
}

} // namespace Corvex::Scripts::Systems::Advertising

namespace {
// Registers Reset() under the Services scope, so this static state is cleared together with the
// other services.
const Engine::StateRegistration Registered{Engine::StateScope::Services, 520,
                                           "Corvex::Scripts::Systems::Advertising::AdvertisingManager",
                                           &Corvex::Scripts::Systems::Advertising::AdvertisingManager::Reset};
} // namespace
