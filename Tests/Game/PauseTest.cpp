// The race pause in whole headless games: its panel never covers the car on any screen shape;
// Restart covers the screen and starts the same level afresh by itself, Menu leaves for the start
// screen and stays there; either way the race is reported once, as a quit at the paused time,
// and a quit stored when the window lost the focus under the pause goes with it.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Application.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Timing/TimerManager.h"
#include "Runtime/UI/Buttons/Button.h"
#include "Runtime/UI/Screens/RacePause.h"
#include "Tests/Game/AnalyticsEvents.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Tarvio::Race::RaceAutopilot;
using Tarvio::UI::RacePause;
constexpr int Seconds = 60;

RacePause& Pause() {
    RacePause* pause = Testing::FindInScenes<RacePause>();
    EXPECT_NE(pause, nullptr);
    return *pause;
}

// The panel's screen rectangle.
Engine::UI::Rect PanelBounds() {
    return Testing::FindObject("Pause Overlay")
        ->GetTransform()
        ->Find("Panel")
        ->GetGameObject()
        ->GetComponent<Engine::UI::RectTransform>()
        ->ScreenBounds();
}

TEST(PausePanel, NeverCoversTheCarOnAnyShape) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 720}, Shape{540, 960}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // A level of tight bends, where the look-ahead puts the car low on the screen and high.
        Testing::HeadlessGame game_(3, RaceAutopilot::Options{}, {}, shape.width, shape.height);
        int checked = 0, above = 0;
        for (int frame = 0; frame < 90 * Seconds && !game_.record; ++frame) {
            game_.Frame();
            auto* car = Testing::FindInScenes<Tarvio::Cars::SplineDriftCar>();
            if (Testing::CurrentStateName() != "Gameplay" || !car || !car->IsAlive() || frame % 15) continue;
            Pause().Pause();
            ASSERT_TRUE(Pause().IsPaused());
            const Engine::UI::Rect panel = PanelBounds();
            const auto disc = Testing::ProjectBody(*car->GetTransform(), 2.6f);
            ASSERT_TRUE(disc);
            EXPECT_FALSE(Testing::Overlaps(*disc, panel))
                << "frame " << frame << ": the car at (" << disc->centre.x << ", " << disc->centre.y
                << ") under the panel from y " << panel.y << " to " << panel.YMax();
            EXPECT_GE(panel.y, 0.f);
            EXPECT_LE(panel.YMax(), static_cast<float>(shape.height));
            EXPECT_GE(panel.x, 0.f);
            EXPECT_LE(panel.XMax(), static_cast<float>(shape.width));
            above += panel.y > shape.height * 0.5f;
            ++checked;
            Pause().Resume();
        }
        EXPECT_GT(checked, 40);
        RecordProperty("panel_above_" + std::to_string(shape.width) + "x" + std::to_string(shape.height),
                       above);
    }
}

class PauseLeaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = Testing::FreshDataFolder("tarvio-pause-");
        RaceAutopilot::Options options;
        // It never taps the start screen (the test starts the first race) and never holds, so
        // nothing it does presses the paused screen.
        options.startScreenWaitFrames = 1000 * Seconds;
        options.plan = [](double) { return std::optional<bool>(false); };
        game_.emplace(2, options, Testing::HeadlessGame::Launch{.dataDir = dir_, .logSink = nullptr});
        ASSERT_TRUE(Until("PreGame", 20 * Seconds));
        Frames(Seconds);
        Engine::AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("GameFlow/Channels/ShowGameplay")
            ->Raise();
        ASSERT_TRUE(Until("Gameplay", 10 * Seconds));
        Frames(8 * Seconds + 30);
        Pause().Pause();
        Frames(30);
        ASSERT_TRUE(Pause().IsPaused());
        auto* switchTrack =
            Engine::AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("Audio/SwitchTrackChannel");
        switchTrack->Register(this, &PauseLeaveTest::OnSwitchTrack);
    }
    void TearDown() override {
        Engine::AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("Audio/SwitchTrackChannel")
            ->Unregister(this, &PauseLeaveTest::OnSwitchTrack);
        game_.reset();
        fs::remove_all(dir_);
    }
    void OnSwitchTrack() { ++trackSwitches_; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            game_->Frame();
    }
    bool Until(const std::string& state, int frames) {
        for (int i = 0; i < frames && Testing::CurrentStateName() != state; ++i)
            game_->Frame();
        return Testing::CurrentStateName() == state;
    }
    // Presses a button of the pause panel as the keys and pads do.
    void Press(const char* button) {
        Engine::GameObject* object = Testing::FindObject(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<Tarvio::UI::Buttons::Button>()->Press();
    }
    static float CoverAlpha() {
        float alpha = 0.f;
        for (auto* cover : Corvex::Scripts::Systems::FadeGameSystem::ScreenCover::Visible())
            alpha = std::max(alpha, cover->DrawColor().a);
        return alpha;
    }
    // The finish events written so far (the run is ended, so the buffer is on disk).
    std::vector<Testing::AnalyticsEvent> Finishes() {
        game_->Quit();
        std::vector<Testing::AnalyticsEvent> events = Testing::ReadAnalyticsEvents(dir_);
        std::erase_if(events, [](const Testing::AnalyticsEvent& e) { return e.name != "level_finish"; });
        return events;
    }
    // Leaves by `button`: the race stays frozen while the screen is covered, then leaves.
    void LeaveBy(const char* button) {
        const float timeLeft = Testing::FindInScenes<Tarvio::Race::TimerManager>()->TimeLeft();
        Press(button);
        float covered = 0.f;
        for (int i = 0; i < 2 * Seconds && Testing::CurrentStateName() == "Gameplay"; ++i) {
            game_->Frame();
            covered = std::max(covered, CoverAlpha());
            if (Testing::CurrentStateName() == "Gameplay") {
                ASSERT_EQ(Testing::FindInScenes<Tarvio::Race::TimerManager>()->TimeLeft(), timeLeft)
                    << "frozen under the cover";
            }
        }
        EXPECT_GT(covered, 0.95f) << "left under the cover";
        EXPECT_EQ(Testing::CurrentStateName(), "PreGame");
        EXPECT_EQ(trackSwitches_, 1) << "the music switches as after a result";
    }

    fs::path dir_;
    std::optional<Testing::HeadlessGame> game_;
    int trackSwitches_ = 0;
};

TEST_F(PauseLeaveTest, RestartStartsTheSameLevelAfreshByItself) {
    LeaveBy("Restart");
    ASSERT_TRUE(Until("Gameplay", 5 * Seconds)) << "the restarted race starts without a tap";
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 2);
    EXPECT_FALSE(Pause().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(Testing::FindObject("Pause Overlay")->ActiveInHierarchy());
    Frames(Seconds);
    EXPECT_LT(Testing::FindInScenes<Tarvio::Race::TimerManager>()->TimeSinceLevelStart(), 1.5f)
        << "a fresh race with its full time";
    const auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Param("result"), "quit");
    EXPECT_EQ(finishes[0].Param("time"), 8) << "the race time when paused";
    EXPECT_EQ(finishes[0].Param("level_number"), 2);
}

TEST_F(PauseLeaveTest, MenuLeavesForTheStartScreenAndStaysThere) {
    LeaveBy("Start Screen");
    Frames(5 * Seconds);
    EXPECT_EQ(Testing::CurrentStateName(), "PreGame");
    EXPECT_TRUE(Testing::FindObject("Pre-Game View")->ActiveInHierarchy());
    EXPECT_LT(CoverAlpha(), 0.01f) << "the start screen is uncovered";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(Tarvio::GameFlow::GameDataManager::CurrentLevel(), 2);
    const auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Param("result"), "quit");
}

// The first choice counts: a second press, a resume or the key while the screen is being covered
// changes nothing; and a quit stored when the focus went during the pause is not sent again.
TEST_F(PauseLeaveTest, ALeftRaceIsReportedOnceWhateverElseIsPressed) {
    Engine::Application::FocusChanged.Invoke(false);
    Frames(30);
    Engine::Application::FocusChanged.Invoke(true);
    ASSERT_TRUE(Corvex::Scripts::Systems::SaveManager::Load("AGQ", false)) << "the focus loss stored a quit";
    Press("Restart");
    Press("Start Screen");
    Press("Resume");
    Engine::AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("GameFlow/Channels/TogglePause")
        ->Raise();
    EXPECT_TRUE(Pause().IsPaused()) << "still frozen, on the way out";
    ASSERT_TRUE(Until("PreGame", 2 * Seconds));
    ASSERT_TRUE(Until("Gameplay", 5 * Seconds)) << "the restart, pressed first, holds";
    EXPECT_FALSE(Corvex::Scripts::Systems::SaveManager::Load("AGQ", false));
    const auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Param("result"), "quit");
}

} // namespace
