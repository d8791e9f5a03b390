// The HUD and result screens against their channels: lap counter, time left, result times,
// drift points, and the Next/Retry exit through the fade.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/Race/Timing/LevelTimeDataUnit.h"
#include "Runtime/UI/Hud/DriftPointsDisplay.h"
#include "Runtime/UI/Hud/LevelLoopsVisualController.h"
#include "Runtime/UI/Hud/LevelProgressVisualController.h"
#include "Runtime/UI/Hud/TimerAnimator.h"
#include "Runtime/UI/Screens/ResultExitController.h"
#include "Runtime/UI/Screens/ResultTimeTexts.h"
#include "Tests/Support/EngineFixture.h"

using namespace Tarvio;
using Engine::UI::Text;
using SOArchitecture::Channels::IntChannelSO;
using SOArchitecture::Channels::VoidChannelSO;

namespace {

class ScreensTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        go_ = Engine::GameObject::Create("Screen");
        go_->AddComponent<Engine::UI::RectTransform>();
        text_ = go_->AddComponent<Text>();
    }

public:
    // Plays the timer's part and answers with two times, of which the best-time text shows the
    // second. It is public because a derived test class may not form a pointer to a protected
    // method through the base's name.
    void AnswerEndTimes(Engine::Delegate<void(Race::LevelEndTimeDataUnit)> reply) { reply({50.f, 41.5f}); }

protected:
    Engine::GameObject* go_ = nullptr;
    Text* text_ = nullptr;
};

TEST_F(ScreensTest, LapCounterFollowsTheFinishLine) {
    auto* crossed = Engine::AssetDatabase::Create<IntChannelSO>("Crossed");
    UI::LevelLoopsVisualController* laps = nullptr;
    {
        Engine::ConstructionScope scope;
        laps = go_->AddComponent<UI::LevelLoopsVisualController>();
        laps->wiring.loopsCounterText = text_;
        laps->wiring.loopsImageRect = go_->GetComponent<Engine::UI::RectTransform>();
        laps->wiring.crossedFinishLineChannel = crossed;
    }
    // Shows the first lap at once, before the finish line is crossed. Later raises carry the lap
    // number to show, so 2 gives "2/3".
    laps->Initialize(3);
    EXPECT_EQ(text_->GetText(), "1/3");
    crossed->Raise(2);
    EXPECT_EQ(text_->GetText(), "2/3");
    crossed->Raise(3);
    EXPECT_EQ(text_->GetText(), "3/3");
    // The lap icon pulses up and comes back to its size.
    RunFrames(70);
    // The 70 frames are a little over a second, enough for the pulse to end.
    EXPECT_NEAR(go_->GetTransform()->LocalScale().x, 1.f, 1e-3f);
}

TEST_F(ScreensTest, TimeLeftShowsWholeSecondsAndNeverBelowZero) {
    UI::LevelProgressVisualController* progress = nullptr;
    {
        Engine::ConstructionScope scope;
        progress = go_->AddComponent<UI::LevelProgressVisualController>();
        progress->wiring = {
            .progressSlider = Engine::GameObject::Create("Progress")->AddComponent<Engine::UI::Slider>(),
            .timeLeftText = text_,
            .sendTimeInformationChannel =
                Engine::AssetDatabase::Create<Race::Channels::SendTimeInformationChannelSo>("Time"),
            .sendProgressChannel =
                Engine::AssetDatabase::Create<SOArchitecture::Channels::FloatChannelSO>("Progress")};
    }
    progress->Initialize(60.f);
    EXPECT_EQ(text_->GetText(), "01:00");
    // 75.9 s must show as 01:15: the fraction is cut off, where rounding would give 01:16.
    Race::LevelTimeDataUnit time(75.9f, 0.f);
    progress->OnTimeInformation(&time);
    EXPECT_EQ(text_->GetText(), "01:15");
    // Just below zero, where rounding down would give -1 second; the display must stop at 00:00.
    time.ResetData(-0.01f, 60.f);
    progress->OnTimeInformation(&time);
    EXPECT_EQ(text_->GetText(), "00:00");
}

struct TimeCase {
    float seconds;
    const char* best;
};

class ResultTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ResultTimes, Format) {
    // A negative time means that there is none: -10 and -0.01 both print dashes, whereas 0 is a
    // real time. The HUD's time left differs and shows a negative value as 00:00.
    EXPECT_EQ(UI::ResultTimeText("result.best", GetParam().seconds), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultTimes,
                         ::testing::Values(TimeCase{-10.f, "BEST: --:--"}, TimeCase{75.9f, "BEST: 01:15"},
                                           TimeCase{0.f, "BEST: 00:00"}, TimeCase{-0.01f, "BEST: --:--"}));

TEST_F(ScreensTest, ResultTimesAskTheTimerWhenShown) {
    auto* request = Engine::AssetDatabase::Create<Race::Channels::SendLevelEndTimeDataChannelSo>("EndTimes");
    // The cast gives the object the same class as the method pointer; inside a test, this has the
    // type of the generated test class.
    request->Register(static_cast<ScreensTest*>(this), &ScreensTest::AnswerEndTimes);
    {
        Engine::ConstructionScope building; // wired before it wakes
        auto* best = go_->AddComponent<UI::BestTimeTextController>();
        best->wiring.bestTimeText = text_;
        best->wiring.sendTimeInformationChannel = request;
    }
    // Switching the object off and on stands for showing the screen again, which makes the
    // controller ask for the times.
    go_->SetActive(false);
    go_->SetActive(true);
    // From the reply {50, 41.5} the second value is taken and cut to whole seconds.
    EXPECT_EQ(text_->GetText(), "BEST: 00:41");
}

TEST_F(ScreensTest, DriftPointsTotalIsShortenedAndResetWhenShown) {
    using Corvex::Scripts::Systems::GameCurrencyManager;
    Corvex::Scripts::Systems::GameCurrencySettings table;
    // Each unit applies from its own amount upwards, so 999 stays as it is and 1,234,567 is
    // divided by a million.
    table.currencyDisplaySettings = {{"K", 1000.f}, {"M", 1000000.f}};
    GameCurrencyManager::SetSettings(&table);
    auto* points = Engine::AssetDatabase::Create<IntChannelSO>("Points");
    UI::DriftPointsDisplay* display = nullptr;
    {
        Engine::ConstructionScope scope;
        display = go_->AddComponent<UI::DriftPointsDisplay>();
        display->wiring.driftPointsText = text_;
        display->wiring.driftPointsChannel = points;
    }
    EXPECT_EQ(text_->GetText(), "0");
    points->Raise(12480);
    // 12480 / 1000 = 12.48, cut to one decimal; rounding to 12.5K would be wrong.
    EXPECT_EQ(text_->GetText(), "12.4K");
    points->Raise(1234567);
    EXPECT_EQ(text_->GetText(), "1.2M");
    points->Raise(999);
    EXPECT_EQ(text_->GetText(), "999");
    display->SetEnabled(false); // shown again
    display->SetEnabled(true);
    // The channel last carried 999, but showing the display again starts from 0 and not from that
    // value.
    EXPECT_EQ(text_->GetText(), "0");
}

// The level to start and whether its timer should make the tutorial entrance.
struct EntranceCase {
    int level;
    bool tutorial;
};

class TimerEntrance : public ScreensTest, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(TimerEntrance, DependsOnTheLevel) {
    const EntranceCase c = GetParam();
    // Set before the animator wakes, since it picks its entrance from the level at that moment.
    GameFlow::GameDataManager::SetCurrentLevel(c.level);
    auto point = [](Engine::Vector2 at) {
        auto* rt = Engine::GameObject::Create("Point")->AddComponent<Engine::UI::RectTransform>();
        rt->SetAnchoredPosition(at);
        return rt;
    };
    auto* timerRect = go_->GetComponent<Engine::UI::RectTransform>();
    // The resting place, set before waking: both entrances must end here after starting from their
    // own points.
    timerRect->SetAnchoredPosition({0.f, -18.f});
    {
        Engine::ConstructionScope scope; // wakes and enters once wired
        auto* animator = go_->AddComponent<UI::TimerAnimator>();
        animator->wiring.timerRectTransform = timerRect;
        animator->wiring.tutorialStartPointRect = point({0.f, -250.f});
        animator->wiring.defaultStartPointRect = point({0.f, 110.f});
    }
    // Read straight after the scope closes and before a frame runs, so the timer must already
    // stand at its starting point.
    const Engine::Vector2 start = timerRect->AnchoredPosition();
    EXPECT_NEAR(start.y, c.tutorial ? -250.f : 110.f, 1e-4f);
    EXPECT_NEAR(go_->GetTransform()->LocalScale().x, c.tutorial ? 1.3f : 1.f, 1e-4f);
    // The default entrance has arrived after a second; the tutorial one is still pulsing.
    RunFrames(61);
    // The left side is true once the timer is within 0.001 of its resting place. Comparing it with
    // !tutorial demands arrival on the default entrance and forbids it on the tutorial one.
    EXPECT_EQ(std::abs(timerRect->AnchoredPosition().y + 18.f) < 1e-3f, !c.tutorial);
    // Both end in place at their normal size.
    RunFrames(5 * 60);
    // Five more seconds, enough for the longer tutorial entrance to finish too.
    EXPECT_NEAR(timerRect->AnchoredPosition().y, -18.f, 1e-3f);
    EXPECT_NEAR(go_->GetTransform()->LocalScale().x, 1.f, 1e-3f);
}

// Levels 2 and 3 stand on either side of the change from one entrance to the other.
INSTANTIATE_TEST_SUITE_P(Levels, TimerEntrance,
                         ::testing::Values(EntranceCase{1, true}, EntranceCase{2, true},
                                           EntranceCase{3, false}, EntranceCase{10, false}));

class ExitTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        fade_ = Engine::AssetDatabase::Create<GameFlow::ScreenFadeChannelSO>("Fade");
        fade_->OnRaised.Add(GameFlow::ScreenFadeChannelSO::FadeHandler(this, &ExitTest::OnFade));
        exitChannel_ = Engine::AssetDatabase::Create<VoidChannelSO>("Exit");
        exitChannel_->Register(this, &ExitTest::OnExit);
        button_ = go_->AddComponent<UI::Buttons::Button>();
    }
    // Returns a controller that is already awake, since the scope closes on return. C must derive
    // from ResultExitController, as WireMusic takes that type.
    template <class C> C* Controller() {
        Engine::ConstructionScope building; // wired before it wakes
        auto* c = go_->AddComponent<C>();
        c->wiring.button = button_;
        c->wiring.screenFadeChannelSO = fade_;
        c->wiring.exitChannel = exitChannel_;
        WireMusic(c);
        return c;
    }
    // Keeps the callback instead of running it, so the test decides when the screen counts as
    // covered and can look at the state before that.
    void OnFade(bool show, float, bool, std::function<void()> done) {
        fadeRequests_.push_back(show);
        pendingFade = std::move(done);
    }
    void OnExit() {
        ++exits_;
        // Noted in the same list as the music, so that the order of leaving and switching the
        // track can be compared.
        music_.push_back("exit");
    }
    // Wires the music channels and notes them in `music`, in the order they are raised.
    void WireMusic(UI::ResultExitController* controller) {
        auto* volume =
            Engine::AssetDatabase::Create<Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo>(
                "Volume");
        volume->Register(this, &ExitTest::OnVolume);
        auto* track = Engine::AssetDatabase::Create<VoidChannelSO>("Track");
        track->Register(this, &ExitTest::OnTrack);
        controller->wiring.switchAudioVolumeChannel = volume;
        controller->wiring.switchTrackChannel = track;
    }
    void OnVolume(Runtime::Systems::Audio::AnimationPlayDirection direction) {
        music_.push_back(direction == Runtime::Systems::Audio::AnimationPlayDirection::Backward
                             ? "volume back"
                             : "volume down");
    }
    void OnTrack() { music_.push_back("switch track"); }
    // Presses the screen's button (twice: one counts) and uncovers the fade; what the music heard.
    template <class C> std::vector<std::string> MusicAroundTheExit() {
        Controller<C>();
        button_->Press();
        button_->Press();
        EXPECT_TRUE(music_.empty()) << "nothing before the screen is covered";
        // Calling an empty std::function throws. Without a fade request the list stays empty and
        // the caller's comparison fails instead.
        if (pendingFade) pendingFade();
        return music_;
    }

    GameFlow::ScreenFadeChannelSO* fade_ = nullptr;
    VoidChannelSO* exitChannel_ = nullptr;
    UI::Buttons::Button* button_ = nullptr;
    std::vector<bool> fadeRequests_;
    std::function<void()> pendingFade;
    int exits_ = 0;
    std::vector<std::string> music_;
};

// Once covered, the music fades back up, then switches track once, then the game flow leaves.
TEST_F(ExitTest, NextSwitchesTheTrackOnceAfterTheVolumeAndBeforeLeaving) {
    const std::vector<std::string> expected{"volume back", "switch track", "exit"};
    EXPECT_EQ(MusicAroundTheExit<UI::NextButtonController>(), expected) << "Next";
}

TEST_F(ExitTest, RetrySwitchesTheTrackOnceAfterTheVolumeAndBeforeLeaving) {
    const std::vector<std::string> expected{"volume back", "switch track", "exit"};
    EXPECT_EQ(MusicAroundTheExit<UI::RetryButtonController>(), expected) << "Retry";
}

TEST_F(ExitTest, NextStoresTheNextLevelThenLeavesOnceCovered) {
    GameFlow::GameDataManager::SetCurrentLevel(4);
    Controller<UI::NextButtonController>();
    button_->Press();
    // The next level is stored on the press itself, while the exit still waits for the fade.
    EXPECT_EQ(GameFlow::GameDataManager::CurrentLevel(), 5);
    EXPECT_EQ(fadeRequests_, std::vector<bool>{false}); // covering the screen
    EXPECT_EQ(exits_, 0);
    button_->Press(); // a second tap while covering does nothing
    // A second press that got through would have stored 6.
    EXPECT_EQ(GameFlow::GameDataManager::CurrentLevel(), 5);
    pendingFade();
    EXPECT_EQ(exits_, 1);
}

TEST_F(ExitTest, RetryKeepsTheLevelAndCountsOncePerShowing) {
    GameFlow::GameDataManager::SetCurrentLevel(2);
    Controller<UI::RetryButtonController>();
    button_->Press();
    pendingFade();
    EXPECT_EQ(GameFlow::GameDataManager::CurrentLevel(), 2);
    EXPECT_EQ(exits_, 1);
    // Showing the screen again makes the button count once more; without it the press below would
    // be ignored as a repeat.
    go_->SetActive(false);
    go_->SetActive(true);
    button_->Press();
    pendingFade();
    EXPECT_EQ(exits_, 2);
}

} // namespace
