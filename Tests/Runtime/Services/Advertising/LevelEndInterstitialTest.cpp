// Next and Retry offer the level-end interstitial before the screen is covered: Next stores the
// next level first, the fade waits for the advertisement to close, and starts at once when none
// is shown.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/AdsMediation.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Runtime/UI/Screens/ResultExitController.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/EngineReset.h"

namespace {

using namespace Corvex::Scripts::Systems::Advertising;
using Engine::Services::AdsMediation;

// Presses the Next and Retry buttons with a real advertising service behind them and checks the
// order of storing the level, showing the advertisement, fading and leaving. SetUp starts the
// service, then creates the channels and a button. Each test adds one controller, runs frames to
// get past or stay inside the cooldown, and presses the button. The fade listener records the
// level that was current when the fade began, which shows what had been stored by then.
class LevelEndInterstitialTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* units = Engine::AssetDatabase::Create<AdUnitsSettings>("Units");
        units->interstitialAdUnit = std::string("level-end-unit");
        auto* settings =
            Engine::AssetDatabase::Create<AdvertisingSettings>(AdvertisingSettings::ResourceName);
        // Differs from the cooldown below, and with the launch key set the wait that applies is
        // the 5 s cooldown.
        settings->firstInterstitialShowDelay = 0;
        settings->interstitialShowCooldown = 5;
        settings->adUnitsSettings = units;
        Engine::Services::AdsMediationConfig config;
        config.fillRate = 1.f;
        config.interstitialCloseDelay = 1.f;
        AdsMediation::SetSettings(config);
        // Settings, mediation and this key must all be in place before Initialize, which starts
        // the service as a later launch.
        Engine::SaveStore::Main().SetBool(AdvertisingManager::IsFirstLaunchSaveKey, true);
        AdvertisingManager::Initialize();

        fade_ = Engine::AssetDatabase::Create<Tarvio::GameFlow::ScreenFadeChannelSO>("Fade");
        fade_->OnRaised.Add(
            Tarvio::GameFlow::ScreenFadeChannelSO::FadeHandler(this, &LevelEndInterstitialTest::OnFade));
        exitChannel_ = Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("Exit");
        exitChannel_->Register(this, &LevelEndInterstitialTest::OnExit);
        object_ = Engine::GameObject::Create("Screen");
        button_ = object_->AddComponent<Tarvio::UI::Buttons::Button>();
    }
    template <class C> void Controller() {
        auto* c = object_->AddComponent<C>();
        c->wiring.button = button_;
        c->wiring.screenFadeChannelSO = fade_;
        c->wiring.exitChannel = exitChannel_;
        // Awake is called by hand once the wiring is filled in, so it runs with the button and
        // both channels present.
        c->Awake();
    }
    void OnFade(bool show, float, bool, std::function<void()> done) {
        // Keeps the fade direction together with the current level, so one comparison covers both
        // the fade and the order of storing.
        fades_.push_back({show, Tarvio::GameFlow::GameDataManager::CurrentLevel()});
        // Completes the fade at once, so whatever waits for its end runs within the same call and
        // needs no more frames.
        done();
    }
    void OnExit() { ++exits_; }

    Tarvio::GameFlow::ScreenFadeChannelSO* fade_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* exitChannel_ = nullptr;
    Engine::GameObject* object_ = nullptr;
    Tarvio::UI::Buttons::Button* button_ = nullptr;
    std::vector<std::pair<bool, int>> fades_;
    int exits_ = 0;
};

TEST_F(LevelEndInterstitialTest, NextStoresTheLevelShowsTheAdvertisementAndCoversOnceItCloses) {
    Tarvio::GameFlow::GameDataManager::SetCurrentLevel(4);
    Controller<Tarvio::UI::NextButtonController>();
    RunFrames(60 * 14); // past the cooldown, the interstitial loaded
    button_->Press();
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 5) << "stored before the advertisement";
    ASSERT_TRUE(AdsMediation::OpenAd());
    EXPECT_TRUE(fades_.empty()) << "the fade waits for the advertisement";
    // Runs past the 1 s close delay, before which the interstitial cannot be closed.
    RunFrames(70);
    ASSERT_TRUE(AdsMediation::CloseOpenAd());
    // Exactly one fade, begun when level 5 was already current. It happens during the close call,
    // as no frame runs in between.
    EXPECT_EQ(fades_, (std::vector<std::pair<bool, int>>{{false, 5}}));
    EXPECT_EQ(exits_, 1);
}

TEST_F(LevelEndInterstitialTest, RetryWithinTheCooldownCoversAtOnce) {
    Tarvio::GameFlow::GameDataManager::SetCurrentLevel(2);
    Controller<Tarvio::UI::RetryButtonController>();
    RunFrames(60 * 2); // still within the cooldown
    button_->Press();
    // Nothing opens inside the cooldown, so the fade and the exit have both happened by the time
    // Press returns.
    EXPECT_FALSE(AdsMediation::OpenAd());
    EXPECT_EQ(fades_.size(), 1u);
    EXPECT_EQ(exits_, 1);
    // Retry keeps the level it was given, while Next moves from 4 to 5.
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 2);
}

} // namespace
