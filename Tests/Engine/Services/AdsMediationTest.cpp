// The advertisement mediation stand-in: seeded fill, the three fill modes, the open
// advertisement's close button and reward, taps on its view, the input it takes from the game,
// the banner, and the debugger's state text.
#include "Engine/Services/AdsMediation.h"

#include "Engine/Input/Input.h"
#include "Engine/Services/AdsView.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using namespace Engine::Services;

// Runs the mediation with short fixed delays and steps time by frames. The frame counts in the
// tests are matched to these delays, so changing one means checking the other.
class AdsMediationTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        config_.initializeDelay = 0.1f;
        // At a rate of 1 each load is filled, so tests that are not about filling do not depend on
        // chance.
        config_.fillRate = 1.f;
        config_.loadDelay = 0.2f;
        config_.interstitialCloseDelay = 1.f;
        config_.rewardedLength = 2.f;
        config_.bannerLoadDelay = 0.1f;
        AdsMediation::SetSettings(config_);
        // Each event adds one letter to log_ in the order it arrives: L for loaded, F for a failed
        // load, D for a failed show. A test can then compare a whole sequence as one string.
        AdsMediation::interstitial.loaded.Add(
            Engine::Event<std::string>::Handler::Bind(this, [this](std::string) { log_ += "L"; }));
        AdsMediation::interstitial.loadFailed.Add(
            Engine::Event<std::string>::Handler::Bind(&log_, [this](std::string) { log_ += "F"; }));
        AdsMediation::interstitial.displayFailed.Add(
            Engine::Event<std::string>::Handler::Bind(&config_, [this](std::string) { log_ += "D"; }));
        // The settings go in before this call so that its 0.1 second delay applies; the frames
        // after it let the start finish.
        AdsMediation::InitializeSdk();
        RunFrames(10);
    }
    // Loads an interstitial `times` times and gives back what each load did.
    std::string LoadMany(int times) {
        log_.clear();
        for (int i = 0; i < times; ++i) {
            // The number keeps growing across calls, so no unit id is loaded twice in a test.
            AdsMediation::LoadInterstitial("unit-" + std::to_string(nextUnit_++));
            // Enough frames for the 0.2 second load delay, so each load has its answer before the
            // next begins.
            RunFrames(15);
        }
        return log_;
    }
    // A tap at `point`, as the player's finger would give it.
    void Tap(Engine::Vector2 point) {
        // Press and release each get their own input frame and engine frame; given together, the
        // press could be gone before anything looked at it.
        Engine::Input::InjectPointer(true, point);
        Engine::Input::BeginFrame();
        RunFrames(1);
        Engine::Input::InjectPointer(false, point);
        Engine::Input::BeginFrame();
        RunFrames(1);
    }

    AdsMediationConfig config_;
    std::string log_;
    int nextUnit_ = 0;
};

// Covers filling by chance, by seed and by mode, then a show that fails.
TEST_F(AdsMediationTest, FillFollowsTheRateAndTheSeedAndTheMode) {
    config_.fillRate = 0.5f;
    AdsMediation::SetSettings(config_);
    const std::string first = LoadMany(40);
    // Applying the settings starts the random sequence over, which is why the same 40 answers are
    // expected again.
    AdsMediation::SetSettings(config_); // the same seed again
    EXPECT_EQ(LoadMany(40), first) << "a seed repeats its fills";
    const auto fills = std::count(first.begin(), first.end(), 'L');
    // About 20 of 40 loads should fill at a rate of one half. The wide bounds leave room for
    // chance and still catch a rate that is ignored.
    EXPECT_GT(fills, 10);
    EXPECT_LT(fills, 30);
    config_.seed = 99;
    AdsMediation::SetSettings(config_);
    EXPECT_NE(LoadMany(40), first);

    AdsMediation::SetFillMode(AdsFillMode::Off);
    EXPECT_EQ(LoadMany(5), "FFFFF");
    // In this mode loading works and showing fails, unlike Off, where the load itself is refused.
    AdsMediation::SetFillMode(AdsFillMode::Fail);
    // Without the full rate the single load below could go unfilled by chance.
    config_.fillRate = 1.f;
    AdsMediation::SetSettings(config_);
    EXPECT_EQ(LoadMany(1), "L");
    // LoadMany has already moved the counter on, so the unit it loaded last is one lower.
    const std::string unit = "unit-" + std::to_string(nextUnit_ - 1);
    AdsMediation::ShowInterstitial(unit);
    EXPECT_FALSE(AdsMediation::OpenAd());
    EXPECT_EQ(log_, "L") << "the failure comes later, not inside the call";
    // The failure is delivered by the next frame, which lets the caller finish its own work before
    // the handler runs.
    RunFrames(1);
    EXPECT_EQ(log_, "LD");
    EXPECT_FALSE(AdsMediation::IsLoaded(AdFormat::Interstitial, unit)) << "a failed show uses it up";
}

// Follows one interstitial from opening to closing, and checks who receives the pointer in the
// meantime.
TEST_F(AdsMediationTest, AnInterstitialClosesOnlyOnceItsCloseButtonShowsAndTakesTheInputMeanwhile) {
    AdsMediation::LoadInterstitial("i");
    RunFrames(20);
    int hidden = 0;
    AdsMediation::interstitial.hidden.Add(
        Engine::Event<std::string>::Handler::Bind(&hidden, [&](std::string) { ++hidden; }));
    AdsMediation::ShowInterstitial("i");
    ASSERT_TRUE(AdsMediation::OpenAd());
    EXPECT_TRUE(Engine::Input::Blocked());
    Engine::Input::InjectPointer(true, {10.f, 10.f});
    Engine::Input::BeginFrame();
    // The press is hidden from the game's view of the input, while the raw state still reports it,
    // so the advertisement can react to taps.
    EXPECT_FALSE(Engine::Input::PointerHeld()) << "the game under it sees nothing";
    EXPECT_TRUE(Engine::Input::RawPointerHeld());
    // Released again so that the later tap begins with a fresh press.
    Engine::Input::InjectPointer(false, {10.f, 10.f});
    Engine::Input::BeginFrame();
    // Closing from code obeys the same rule as the button: it is refused until the button shows.
    EXPECT_FALSE(AdsMediation::CloseOpenAd());
    // 30 frames fall short of the 1 second close delay, and the 35 after them pass it.
    RunFrames(30);
    EXPECT_FALSE(AdsMediation::OpenAd()->closeVisible);
    RunFrames(35);
    ASSERT_TRUE(AdsMediation::OpenAd()->closeVisible);
    auto* view = AdsView::Current();
    ASSERT_NE(view, nullptr);
    // Closes through the view, so the button's position and the tap handling are tested along with
    // the state.
    Tap(view->CloseButtonCentre());
    EXPECT_FALSE(AdsMediation::OpenAd());
    EXPECT_EQ(hidden, 1);
    // The block must end with the advertisement, or the game would stay deaf to input.
    EXPECT_FALSE(Engine::Input::Blocked());
}

// Counts each event separately, so a click that also closed the advertisement, or a reward given
// twice, would show.
TEST_F(AdsMediationTest, ARewardedOneGrantsItsRewardAfterItsLengthAndATapOnTheCardIsAClick) {
    int rewards = 0, clicks = 0, hidden = 0;
    AdsMediation::rewardReceived.Add(
        Engine::Event<std::string>::Handler::Bind(&rewards, [&](std::string) { ++rewards; }));
    AdsMediation::rewarded.clicked.Add(
        Engine::Event<std::string>::Handler::Bind(&clicks, [&](std::string) { ++clicks; }));
    AdsMediation::rewarded.hidden.Add(
        Engine::Event<std::string>::Handler::Bind(&hidden, [&](std::string) { ++hidden; }));
    AdsMediation::LoadRewardedAd("r");
    RunFrames(20);
    AdsMediation::ShowRewardedAd("r");
    ASSERT_TRUE(AdsMediation::OpenAd());
    EXPECT_TRUE(AdsMediation::OpenAd()->closeVisible) << "a rewarded one can be closed at once";
    Tap(AdsView::Current()->ClickAreaCentre());
    EXPECT_EQ(clicks, 1);
    // The tap has already run two frames. Those and these 60 stay below the 2 second length, and
    // the next 60 go past it.
    RunFrames(60);
    EXPECT_EQ(rewards, 0);
    RunFrames(60);
    EXPECT_EQ(rewards, 1);
    // Staying open longer must not grant the reward again.
    RunFrames(60);
    EXPECT_EQ(rewards, 1) << "granted once";
    EXPECT_TRUE(AdsMediation::CloseOpenAd());
    EXPECT_EQ(hidden, 1);
}

// Asking to show the banner is remembered: it appears when the load finishes and returns after the
// advertisement closes, with no second ShowBanner call.
TEST_F(AdsMediationTest, TheBannerShowsOnceLoadedAndHidesUnderAFullScreenAdvertisement) {
    AdsMediation::CreateBanner("b");
    AdsMediation::ShowBanner("b");
    EXPECT_FALSE(AdsMediation::BannerVisible()) << "not loaded yet";
    RunFrames(10);
    EXPECT_TRUE(AdsMediation::BannerVisible());
    AdsMediation::LoadRewardedAd("r");
    RunFrames(20);
    AdsMediation::ShowRewardedAd("r");
    EXPECT_FALSE(AdsMediation::BannerVisible());
    // Works at once because a rewarded advertisement can be closed from the start.
    AdsMediation::CloseOpenAd();
    EXPECT_TRUE(AdsMediation::BannerVisible());
    AdsMediation::HideBanner("b");
    EXPECT_FALSE(AdsMediation::BannerVisible());
}

// The debugger text may tell keys and units apart, but must not give them away.
TEST_F(AdsMediationTest, TheDebuggerShowsTheStateWithoutTheKeyOrWholeUnitIds) {
    AdsMediation::SetSdkKey("super-secret-sdk-key");
    AdsMediation::LoadInterstitial("interstitial-unit-7f3a");
    AdsMediation::LoadRewardedAd("rewarded-unit-91bc");
    RunFrames(20);
    // Requested after the frames have run, so this unit is still loading when the text is made.
    AdsMediation::LoadInterstitial("pending-unit-0042");
    CaptureLog();
    const std::string text = AdsMediation::ShowMediationDebugger();
    // Only the key's length is shown; the key set above has 20 characters.
    EXPECT_NE(text.find("SDK: ready, key set (20 characters)"), std::string::npos) << text;
    EXPECT_NE(text.find("fill rate 100%"), std::string::npos) << text;
    // A unit is identified by its last four characters alone.
    EXPECT_NE(text.find("interstitial unit …7f3a: loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("interstitial unit …0042: loading"), std::string::npos) << text;
    EXPECT_NE(text.find("rewarded unit …91bc: loaded"), std::string::npos) << text;
    // The fragments are written with hyphens, so the plain label "interstitial unit" does not
    // match them.
    for (const char* secret : {"super-secret", "interstitial-unit", "rewarded-unit"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(LogContains(secret)) << secret;
    }
}

} // namespace
