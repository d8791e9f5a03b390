// The advertising service over the local mediation stand-in: frequency rules, loading and
// retries, the frozen game while an advertisement is open, the analytics events of each step,
// and the requester answered exactly once.
#include "Runtime/Services/Advertising/AdvertisingManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/Connectivity.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Services/Advertising/AdvertisementConstants.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Tests/Support/EngineFixture.h"

#include <optional>

namespace {

using namespace Corvex::Scripts::Systems;
using namespace Corvex::Scripts::Systems::Advertising;
using Analytics::AnalyticsManager;
using Analytics::IAnalyticsSdkEvent;
using Engine::Services::AdsFillMode;
using Engine::Services::AdsMediation;

// Runs the advertising service against the local mediation and checks when an advertisement opens,
// how the requester is answered and which analytics events are sent. SetUp subscribes a recorder
// that flattens each event into this struct, then creates the settings and sets the mediation
// delays. Launch starts the service only after that, so a test can still change the settings
// first. From there the tests move time forward by frames, make requests, and close the open
// advertisement by hand. Service, mediation and time scale are static state shared by all steps of
// a test.
struct SentEvent {
    std::string name, adType, placement, result;
    bool buffered;
};

class AdvertisingManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Forces the connection state to online, so results do not depend on the machine; TearDown
        // removes the override again.
        Engine::Services::Connectivity::SetOverride(true);
        AnalyticsManager::Subscribe<IAnalyticsSdkEvent>([this](const IAnalyticsSdkEvent& e) {
            // The event is only borrowed during the callback, so its strings are copied. A
            // parameter the event does not carry stays an empty string here.
            SentEvent sent{e.GetEventName(), "", "", "", e.GetCanSendEventsBuffer()};
            for (const auto& [key, value] : e.GetEventParameters()) {
                if (key == "ad_type") sent.adType = std::get<std::string>(value);
                if (key == "placement") sent.placement = std::get<std::string>(value);
                if (key == "result") sent.result = std::get<std::string>(value);
            }
            events_.push_back(sent);
        });
        units_ = Engine::AssetDatabase::Create<AdUnitsSettings>("Test/AdUnits");
        units_->interstitialAdUnit = "inter-unit";
        units_->rewardedAdUnit = "rewarded-unit";
        settings_ = Engine::AssetDatabase::Create<AdvertisingSettings>(AdvertisingSettings::ResourceName);
        settings_->appId = "app-key";
        // Two different waits, 60 s on a first launch and 30 s otherwise, so a test can tell which
        // of them the service applied.
        settings_->firstInterstitialShowDelay = 60;
        settings_->interstitialShowCooldown = 30;
        settings_->adLoadDelay = 2.f;
        settings_->adUnitsSettings = units_;
        Engine::Services::AdsMediationConfig config;
        config.initializeDelay = 0.5f;
        config.loadDelay = 0.5f;
        // Every load is filled, so an advertisement is missing only when a test causes it through
        // the timing, the fill mode or the unit.
        config.fillRate = 1.f;
        config.interstitialCloseDelay = 2.f;
        config.rewardedLength = 4.f;
        AdsMediation::SetSettings(config);
    }
    void TearDown() override {
        Engine::Services::Connectivity::SetOverride(std::nullopt);
        EngineFixture::TearDown();
    }

    // Runs until `seconds` of real time have passed since the start.
    void RunUntil(double seconds) {
        // The small margin absorbs the rounding of summed frame times, which could otherwise add
        // one frame too many.
        while (realtime_ + 1e-6 < seconds)
            RunFrames(1);
    }
    // Starts the service; `laterLaunch` as if the game had been started before.
    void Launch(bool laterLaunch = false) {
        // The key must be in the save store before Initialize for the start to count as a later
        // launch.
        if (laterLaunch) Engine::SaveStore::Main().SetBool(AdvertisingManager::IsFirstLaunchSaveKey, true);
        AdvertisingManager::Initialize();
    }
    // Asks for the level-end interstitial; the returned count says how often it was answered.
    std::shared_ptr<int> RequestInterstitial() {
        // The counter is shared with the callback, which may run many frames after this function
        // has returned.
        auto calls = std::make_shared<int>(0);
        AdvertisingManager::ShowInterstitial(AdvertisementConstants::LevelEndInterstitial,
                                             [calls] { ++*calls; });
        return calls;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Joins name, type and result into one string, so a whole sequence of events can be
        // compared in order.
        for (const auto& e : events_)
            names.push_back(e.name + ":" + e.adType + ":" + e.result);
        return names;
    }
    void CloseWhenPossible() {
        // An interstitial refuses to close before its close delay, so closing is tried again after
        // each frame. The limit of 600 frames keeps a test from hanging, and with nothing open the
        // loop does not run at all.
        for (int i = 0; i < 600 && AdsMediation::OpenAd(); ++i) {
            RunFrames(1);
            AdsMediation::CloseOpenAd();
        }
    }

    AdUnitsSettings* units_ = nullptr;
    AdvertisingSettings* settings_ = nullptr;
    std::vector<SentEvent> events_;
};

TEST_F(AdvertisingManagerTest, FirstLaunchWaitsForTheFirstShowDelayThenShowsAndClosesOnce) {
    Launch();
    RunUntil(50.0);
    // Confirms that an advertisement is loaded, so the skip that follows can only come from the
    // frequency rule.
    ASSERT_TRUE(AdvertisingManager::IsInterstitialAvailable());
    auto early = RequestInterstitial();
    EXPECT_EQ(*early, 1) << "skipped at 50 s, answered at once";
    EXPECT_TRUE(events_.empty()) << "a request stopped by the frequency rule sends nothing";
    EXPECT_FALSE(AdsMediation::OpenAd());

    // At 50 s the 60 s wait still holds; at 61 s it is over and the same request shows.
    RunUntil(61.0);
    auto shown = RequestInterstitial();
    EXPECT_EQ(*shown, 0) << "answered only when it closes";
    // The mediation opens the advertisement in a frame after the request, not inside the call.
    RunFrames(1);
    ASSERT_TRUE(AdsMediation::OpenAd());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    CloseWhenPossible();
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"video_ads_available:interstitial:success",
                                                 "video_ads_started:interstitial:start",
                                                 "video_ads_watch:interstitial:watched"}));
    for (const auto& e : events_) {
        EXPECT_EQ(e.placement, "level_end_interstitial");
        EXPECT_FALSE(e.buffered);
    }
    // Runs on after closing to catch a late second answer, which would raise the count to 2.
    RunFrames(120);
    EXPECT_EQ(*shown, 1) << "never answered twice";
}

TEST_F(AdvertisingManagerTest, TheConsoleActionShowsTheMediationStateOnceTheSdkIsReady) {
    using Engine::Services::DebugConsole;
    Launch();
    EXPECT_FALSE(DebugConsole::RunAction(AdvertisingManager::MediationDebuggerAction))
        << "no action before the SDK reports ready";
    // The first load ends at about 10.5 s, so by 11 s the report can list a unit as loaded.
    RunUntil(11.0);
    ASSERT_TRUE(DebugConsole::RunAction(AdvertisingManager::MediationDebuggerAction));
    const std::string& report = DebugConsole::Report();
    EXPECT_NE(report.find("SDK: ready"), std::string::npos) << report;
    EXPECT_NE(report.find("fill rate 100%"), std::string::npos) << report;
    EXPECT_NE(report.find("interstitial unit"), std::string::npos) << report;
    EXPECT_NE(report.find("rewarded unit"), std::string::npos) << report;
    EXPECT_NE(report.find(": loaded"), std::string::npos) << report;
}

TEST_F(AdvertisingManagerTest, ALaterLaunchWaitsOneCooldownAndTwoLevelEndsWithinItShowOne) {
    Launch(true);
    // A later launch waits one cooldown of 30 s from the start: 25 s is inside it, 31 s is past
    // it.
    RunUntil(25.0);
    EXPECT_EQ(*RequestInterstitial(), 1);
    EXPECT_TRUE(events_.empty());
    RunUntil(31.0);
    auto first = RequestInterstitial();
    RunFrames(1);
    ASSERT_TRUE(AdsMediation::OpenAd());
    CloseWhenPossible();
    EXPECT_EQ(*first, 1);
    // Drops the first advertisement's events, so the empty list below speaks only for the second
    // request.
    events_.clear();
    // Counts from the moment the first advertisement closed. Ten more seconds stay well inside the
    // 30 s cooldown.
    RunUntil(realtime_ + 10.0);
    auto second = RequestInterstitial();
    EXPECT_EQ(*second, 1) << "within the cooldown: answered at once";
    EXPECT_TRUE(events_.empty()) << "without video_ads_available";
    EXPECT_FALSE(AdsMediation::OpenAd());
}

// The frequency rule skips while the last advertisement's time plus the cooldown is at least the
// time now: a request exactly at the end of the wait is still skipped, the next moment it shows.
// Half-second frames land on the boundary exactly.
struct WaitCase {
    bool laterLaunch;
    int boundary; // first launch: the first show delay; later ones: one cooldown
};

// Reuses the whole advertising fixture, including its SetUp, and adds the wait case as the test
// parameter.
class InterstitialWaitTest : public AdvertisingManagerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(InterstitialWaitTest, ARequestExactlyAtTheEndOfTheWaitIsStillSkipped) {
    const WaitCase c = GetParam();
    Launch(c.laterLaunch);
    // Two frames per second of waiting: a boundary of 30 gives 60 frames of 0.5 s. Half a second
    // is exact in binary, so the sum is exactly 30 and the check below needs no tolerance.
    RunFrames(2 * c.boundary, 0.5f);
    ASSERT_EQ(realtime_, static_cast<double>(c.boundary));
    ASSERT_TRUE(AdvertisingManager::IsInterstitialAvailable());
    EXPECT_EQ(*RequestInterstitial(), 1) << "answered at once, at exactly " << c.boundary << " s";
    EXPECT_TRUE(events_.empty());
    RunFrames(1, 0.5f);
    // With a boundary of 30 the time is now 30.5, so the wait no longer reaches the present and
    // the request goes through.
    auto shown = RequestInterstitial();
    EXPECT_EQ(*shown, 0) << "half a second later it shows";
    RunFrames(1);
    EXPECT_TRUE(AdsMediation::OpenAd());
    CloseWhenPossible();
    EXPECT_EQ(*shown, 1);
}

// These numbers repeat the cooldown and the first show delay from SetUp and must change together
// with them.
INSTANTIATE_TEST_SUITE_P(Launches, InterstitialWaitTest,
                         ::testing::Values(WaitCase{true, 30}, WaitCase{false, 60}));

TEST_F(AdvertisingManagerTest, ARewardedWatchRestartsTheCooldownAndACanceledOneDoesNot) {
    struct Case {
        bool watchToTheEnd;
        bool interstitialAfter;
        const char* watchResult;
    };
    for (const Case& c : {Case{true, false, "watched"}, Case{false, true, "canceled"}}) {
        SCOPED_TRACE(c.watchResult);
        // The reset must come before the second SetUp, which builds settings and subscription
        // anew. The frame clock and the recorded events belong to the fixture, so they are cleared
        // by hand.
        Testing::ResetRun(); // a new game for each case
        realtime_ = 0.0;
        events_.clear();
        SetUp();
        Launch(true);
        RunUntil(40.0);
        ASSERT_TRUE(AdvertisingManager::IsRewardedAdAvailable());
        // Left empty until the callback runs, which keeps "not answered yet" apart from an answer
        // of false.
        std::optional<bool> reward;
        AdvertisingManager::ShowRewardedAd(AdvertisementConstants::SkinUnlockRewarded,
                                           [&](bool ok) { reward = ok; });
        // The loaded advertisement is used up by the request, so a second one cannot be asked for
        // while it shows.
        EXPECT_FALSE(AdvertisingManager::IsRewardedAdAvailable());
        RunFrames(1);
        ASSERT_TRUE(AdsMediation::OpenAd());
        // Runs past the 4 s rewarded length, so closing counts as watched. Without these frames
        // the close comes early and the reward is refused.
        if (c.watchToTheEnd) RunFrames(5 * 60);
        EXPECT_TRUE(AdsMediation::CloseOpenAd()) << "a rewarded one can be closed at any time";
        ASSERT_TRUE(reward.has_value());
        EXPECT_EQ(*reward, c.watchToTheEnd);
        EXPECT_EQ(events_.back().name, "video_ads_watch");
        EXPECT_EQ(events_.back().result, c.watchResult);
        EXPECT_EQ(events_.back().placement, "skin_unlock_rewarded");
        RunFrames(60);
        // After this, any event must come from the interstitial request. A skipped request sends
        // none, so an empty list means the cooldown still holds. After a full watch at about 45 s
        // it runs to about 75 s; after a canceled one the wait from the start ended at 30 s.
        events_.clear();
        RequestInterstitial();
        EXPECT_EQ(!events_.empty(), c.interstitialAfter);
        CloseWhenPossible();
    }
}

TEST_F(AdvertisingManagerTest, ARewardedRequestWithNothingLoadedAnswersFalseBeforeReturning) {
    Launch(true);
    RunFrames(2); // started, nothing loaded yet
    std::optional<bool> reward;
    AdvertisingManager::ShowRewardedAd("shop_reward", [&](bool ok) { reward = ok; });
    ASSERT_TRUE(reward.has_value());
    EXPECT_FALSE(*reward);
    // The refused request is reported as not available and no start event follows it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"video_ads_available:rewarded:not_available"}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

TEST_F(AdvertisingManagerTest, AnEmptyRewardedUnitNeverLoadsAndAlwaysAnswersFalse) {
    // Changed before the launch, so the service never starts a load with the unit from SetUp.
    units_->rewardedAdUnit = "";
    Launch(true);
    RunUntil(60.0);
    EXPECT_FALSE(AdvertisingManager::IsRewardedAdAvailable());
    EXPECT_FALSE(AdsMediation::IsLoaded(Engine::Services::AdFormat::Rewarded, ""));
    // Asks twice, to show that the first refusal does not change how the next request is answered.
    for (int i = 0; i < 2; ++i) {
        std::optional<bool> reward;
        AdvertisingManager::ShowRewardedAd("skin_unlock_rewarded", [&](bool ok) { reward = ok; });
        EXPECT_EQ(reward, std::optional<bool>(false));
    }
    EXPECT_FALSE(AdsMediation::OpenAd());
}

TEST_F(AdvertisingManagerTest, TheTimeScaleBeforeTheAdvertisementIsRestoredExactly) {
    Launch(true);
    RunUntil(40.0);
    int opened = 0, closed = 0;
    AdvertisingManager::adOpenedEvent.Add(Engine::Event<>::Handler::Bind(this, [&] { ++opened; }));
    AdvertisingManager::adClosedEvent.Add(Engine::Event<>::Handler::Bind(&closed, [&] { ++closed; }));
    // A value other than 1 tells restoring the earlier scale apart from simply setting it back to
    // normal.
    Engine::Time::SetTimeScale(0.5f);
    auto calls = RequestInterstitial();
    // The freeze and the opened event happen inside the request itself, before any frame has run.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    EXPECT_EQ(opened, 1);
    const double gameTime = Engine::Time::TimeSinceStart();
    RunFrames(60);
    EXPECT_EQ(Engine::Time::TimeSinceStart(), gameTime) << "the game stands still under it";
    CloseWhenPossible();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(*calls, 1);
}

TEST_F(AdvertisingManagerTest, AShowThatFailsCountsAsClosedAndLoadsANewOne) {
    Launch(true);
    RunUntil(40.0);
    // Set only after the load, so an advertisement is ready and the failure comes from showing it.
    // Loading still works in this mode, as the availability check further down shows.
    AdsMediation::SetFillMode(AdsFillMode::Fail);
    auto calls = RequestInterstitial();
    EXPECT_EQ(*calls, 0);
    // Even a failed show is answered a frame later rather than inside the request.
    RunFrames(1);
    EXPECT_EQ(*calls, 1);
    EXPECT_FALSE(AdsMediation::OpenAd());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(events_.back().result, "failed");
    EXPECT_GE(AdvertisingManager::LastAdShowTime(), 40.f) << "a failure counts for the cooldown";
    RunFrames(60);
    EXPECT_TRUE(AdvertisingManager::IsInterstitialAvailable()) << "a new one was loaded";

    std::optional<bool> reward;
    AdvertisingManager::ShowRewardedAd("shop_reward", [&](bool ok) { reward = ok; });
    RunFrames(1);
    EXPECT_EQ(reward, std::optional<bool>(false));
    EXPECT_EQ(events_.back().result, "failed");
}

TEST_F(AdvertisingManagerTest, AClickedAdvertisementIsReportedAsClicked) {
    Launch(true);
    RunUntil(40.0);
    auto calls = RequestInterstitial();
    RunFrames(1);
    // The click has to come while the advertisement is open. It then replaces "watched" as the
    // result sent on closing.
    AdsMediation::ClickOpenAd();
    CloseWhenPossible();
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(events_.back().result, "clicked");
}

TEST_F(AdvertisingManagerTest, FailedLoadsAreRetriedAfterTheLoadDelayForAsLongAsTheGameRuns) {
    // With filling off every load fails, which keeps the service in its retry loop.
    AdsMediation::SetFillMode(AdsFillMode::Off);
    CaptureLog();
    Launch(true);
    RunUntil(30.0);
    int failures = 0;
    for (const auto& line : logLines_)
        failures += line.text == "Interstitial Load failed";
    // First load at 10.5 s, then one every 2.5 s (2 s wait + 0.5 s load).
    EXPECT_GE(failures, 7);
    EXPECT_FALSE(AdvertisingManager::IsInterstitialAvailable());
    EXPECT_TRUE(LogContains("Rewarded Ad Load failed"));
    EXPECT_FALSE(LogContains("app-key")) << "the SDK key is never logged";
}

TEST_F(AdvertisingManagerTest, WithoutSettingsEveryRequestIsAnsweredAtOnce) {
    CaptureLog();
    AdvertisingManager::Initialize();
    EXPECT_EQ(*RequestInterstitial(), 1);
    std::optional<bool> reward;
    AdvertisingManager::ShowRewardedAd("shop_reward", [&](bool ok) { reward = ok; });
    EXPECT_EQ(reward, std::optional<bool>(false));
}

} // namespace
