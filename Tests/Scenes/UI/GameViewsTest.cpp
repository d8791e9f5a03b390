// The game's screens in the running game, headless: pre-game shows the level and uncovers the
// screen, a tap brings the HUD, a result shows its screen with the race's times, and a tap
// anywhere on it goes back to pre-game.
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/Race/Timing/LevelTimeDataUnit.h"
#include "Runtime/UI/Views/View.h"
#include "Scenes/SceneList.h"
#include "Scenes/UI/UiAssets.h"
#include "Tests/Support/EngineFixture.h"

#include <functional>
#include <string>

using namespace Tarvio::GameFlow;
using SOArchitecture::StateMachine::StateMachineRunner;
using ViewManagement::View;
using ViewManagement::ViewState;

namespace {

// Plays the booted game from the outside: taps and keys go in as a player's would, race events are
// raised on the channel assets, and the results are read from the state machine, the views and
// their texts. SetUp leaves the game on the start screen, so a test that needs a race taps first
// and then calls Leave to end it. The state changes before the screens do, which is why the checks
// are spaced by runs of frames. Coordinates are written for a 1280 by 720 screen with y growing
// upwards.
class GameViewsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scenes::RegisterAll({});
        Corvex::Scripts::Systems::CorvexCore::Initialize({});
        Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
        // Gives the asynchronous load time to finish and the start screen time to appear and
        // uncover.
        RunFrames(60);
    }

    // The first object named `name` in the interface scene (below `within` when given).
    Engine::GameObject* Find(const std::string& name, const std::string& within = "") const {
        // Held in a std::function so that the lambda can call itself by name. It looks at inactive
        // objects too, which lets a test ask about a view or overlay that is hidden.
        std::function<Engine::GameObject*(Engine::GameObject*)> search = [&](Engine::GameObject* o) {
            if (o->Name() == name) return o;
            for (int i = 0; i < o->ChildCount(); ++i)
                if (auto* found = search(o->ChildAt(i))) return found;
            return static_cast<Engine::GameObject*>(nullptr);
        };
        // Several views may hold a text of the same name, so the parent is looked up first and
        // only its branch is searched, the parent itself included. The inner call passes no
        // parent, so it goes no deeper than once.
        if (!within.empty()) {
            Engine::GameObject* parent = Find(within);
            return parent ? search(parent) : nullptr;
        }
        for (auto* root : Engine::SceneManager::GetSceneByName("UI")->GetRootGameObjects())
            if (auto* found = search(root)) return found;
        return nullptr;
    }
    bool Shown(const std::string& view) const {
        auto* go = Find(view);
        // Being active is not enough: the view must also have reached IsShown, so one in any other
        // state counts as not shown.
        return go && go->ActiveInHierarchy() && go->GetComponent<View>()->State() == ViewState::IsShown;
    }
    std::string TextOf(const std::string& view, const std::string& name) const {
        // Both the view and the text must exist, but neither has to be visible.
        return Find(name, view)->GetComponent<Engine::UI::Text>()->GetText();
    }

    // This one-argument form hides the fixture's own TapAt, so the call has to name the base
    // class.
    void TapAt(Engine::Vector2 at) { EngineFixture::TapAt(at, 60); }
    // Ends the race; the result screen waits for its beat (the flight, the celebration) while
    // the game state has already moved on, then shows.
    void Leave(LeaveGameplayStatus status, const std::string& resultState, const std::string& resultView) {
        // Ends the race by the channel alone, without driving. The race must already be running
        // with its HUD up, as the checks below expect to find it still there.
        Engine::AssetDatabase::Load<Channels::LeaveGameplayChannelSo>("GameFlow/Channels/LeaveGameplay")
            ->Raise(status);
        // Lands inside the wait: after 30 frames the state has changed but the result is still
        // held back. The 90 frames at the end bring the total to 120, by when callers expect it
        // shown.
        RunFrames(30);
        EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/" + resultState);
        EXPECT_FALSE(Shown(resultView));
        EXPECT_TRUE(Shown("Gameplay HUD View"));
        RunFrames(90);
    }
    static float CoverAlpha() {
        float alpha = 0.f;
        // The most opaque cover decides, since one is enough to hide the screen. With no visible
        // cover the answer stays 0.
        for (auto* cover : Corvex::Scripts::Systems::FadeGameSystem::ScreenCover::Visible())
            alpha = std::max(alpha, cover->DrawColor().a);
        return alpha;
    }
};

TEST_F(GameViewsTest, PreGameShowsTheLevelOnAnUncoveredScreen) {
    EXPECT_TRUE(Shown("Pre-Game View"));
    EXPECT_FALSE(Shown("Gameplay HUD View"));
    EXPECT_EQ(TextOf("Pre-Game View", "Level"), "LEVEL 1");
    EXPECT_LT(CoverAlpha(), 0.01f);
}

TEST_F(GameViewsTest, ATapStartsTheRaceWithTheHud) {
    TapAt({900.f, 600.f}); // anywhere
    EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/Gameplay");
    EXPECT_TRUE(Shown("Gameplay HUD View"));
    EXPECT_FALSE(Shown("Pre-Game View"));
    // The lap total is read from the level itself, so a change to the level's laps does not break
    // the test.
    EXPECT_EQ(TextOf("Gameplay HUD View", "Lap Count"),
              "1/" +
                  std::to_string(GameFlowLevelsManager::SendCurrentLevelInformation()->FinishCrossesCount()));
}

TEST_F(GameViewsTest, ADebugCornersFirstTapDoesNotStartTheRace) {
    // The corners are 128 wide. 0.4 of that is 51.2, so the taps land at (51.2, 668.8), top left,
    // and (1228.8, 51.2), bottom right. The last tap, at 1.5 sides, is (192, 528), clear of the
    // corner both ways.
    const float side = 1280.f * 0.1f;
    for (Engine::Vector2 at :
         {Engine::Vector2{side * 0.4f, 720.f - side * 0.4f}, {1280.f - side * 0.4f, side * 0.4f}}) {
        TapAt(at);
        EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/PreGame")
            << at.x << ", " << at.y;
    }
    TapAt({side * 1.5f, 720.f - side * 1.5f}); // beside the corner it starts as ever
    EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/Gameplay");
}

TEST_F(GameViewsTest, TheGarageButtonOpensTheGarageInsteadOfStartingTheRace) {
    ASSERT_NE(Find("Garage", "Pre-Game View"), nullptr);
    // A tap anywhere else would start the race, so reaching the garage shows that the button took
    // this one.
    TapAt({124.f, 52.f}); // the button's centre, bottom left
    EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/Garage");
}

TEST_F(GameViewsTest, TheHudHearsTheRacesChannels) {
    TapAt({640.f, 360.f});
    using SOArchitecture::Channels::FloatChannelSO;
    using SOArchitecture::Channels::IntChannelSO;
    Engine::AssetDatabase::Load<FloatChannelSO>(Scenes::UiAssets::RaceProgress)->Raise(0.5f);
    Engine::AssetDatabase::Load<IntChannelSO>(Scenes::UiAssets::DriftPointsTotal)->Raise(1234);
    // The first number is the time left: 41.2 shows as 00:41, and the 3 must not appear there. The
    // unit lives on the stack and is passed by address, so it has to outlive the Raise.
    Tarvio::Race::LevelTimeDataUnit time(41.2f, 3.f);
    Engine::AssetDatabase::Load<Tarvio::Race::Channels::SendTimeInformationChannelSo>(
        Scenes::UiAssets::TimeInformation)
        ->Raise(&time);
    // No frame runs between the raises and these checks, so the running race cannot send values of
    // its own in between, and the HUD has to react within Raise itself.
    EXPECT_FLOAT_EQ(Find("Race Progress")->GetComponent<Engine::UI::Slider>()->Value(), 0.5f);
    EXPECT_EQ(TextOf("Gameplay HUD View", "Drift Points"), "1.2K");
    EXPECT_EQ(TextOf("Gameplay HUD View", "Time Left"), "00:41");
}

TEST_F(GameViewsTest, AWinShowsTheResultAndATapGoesToTheNextLevel) {
    TapAt({640.f, 360.f});
    Leave(LeaveGameplayStatus::Win, "Win", "Win View");
    EXPECT_TRUE(Shown("Win View"));
    EXPECT_FALSE(Shown("Gameplay HUD View"));
    // rfind with position 0 matches only at the very start, so this tests the label and leaves the
    // time open.
    EXPECT_EQ(TextOf("Win View", "Time").rfind("TIME: ", 0), 0u);
    EXPECT_EQ(TextOf("Win View", "Best").rfind("BEST: ", 0), 0u);
    TapAt({100.f, 100.f}); // far from the pill: the whole screen is the button
    EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/PreGame");
    EXPECT_EQ(GameDataManager::CurrentLevel(), 2);
    // The state is already back at pre-game, but its view and the uncovering need more frames.
    RunFrames(60);
    EXPECT_TRUE(Shown("Pre-Game View"));
    EXPECT_EQ(TextOf("Pre-Game View", "Level"), "LEVEL 2");
    EXPECT_LT(CoverAlpha(), 0.01f);
}

TEST_F(GameViewsTest, ALossShowsGameOverAndRetryKeepsTheLevel) {
    TapAt({640.f, 360.f});
    Leave(LeaveGameplayStatus::Lose, "GameOver", "Game Over View");
    EXPECT_TRUE(Shown("Game Over View"));
    // No clock reading of zero was sent in this race, so the loss is put down to the road.
    EXPECT_EQ(TextOf("Game Over View", "Reason"), "OFF THE ROAD");
    TapAt({640.f, 200.f});
    EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/PreGame");
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
}

// The music source of the running game.
Engine::AudioSource* MusicSource() {
    // Searches every loaded scene, inactive objects included, so it does not matter which one
    // holds the audio manager. The first one found is used, and null means there is none.
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        for (auto* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            for (auto* audio :
                 root->GetComponentsInChildren<Tarvio::Runtime::Systems::Audio::AudioManager>(true))
                return audio->wiring.musicSource;
    return nullptr;
}

TEST_F(GameViewsTest, TheMusicDropsWhileAResultShowsAndComesBackWhenItLeaves) {
    Engine::AudioSource* music = MusicSource();
    ASSERT_NE(music, nullptr);
    // Building the hidden result screens lowers nothing.
    EXPECT_FLOAT_EQ(music->Volume(), 1.f);
    // Both results are played in one run: the closing tap of the win returns to the start screen,
    // where the next round's first tap starts a race again. This also shows that the volume
    // recovers fully before it is lowered a second time.
    for (LeaveGameplayStatus status : {LeaveGameplayStatus::Win, LeaveGameplayStatus::Lose}) {
        SCOPED_TRACE(static_cast<int>(status));
        TapAt({640.f, 360.f});
        const bool won = status == LeaveGameplayStatus::Win;
        Leave(status, won ? "Win" : "GameOver", won ? "Win View" : "Game Over View");
        // The volume needs time to settle at half, so more frames run on top of those in Leave.
        RunFrames(90);
        EXPECT_NEAR(music->Volume(), 0.5f, 0.01f);
        TapAt({640.f, 200.f});
        RunFrames(120);
        EXPECT_NEAR(music->Volume(), 1.f, 0.01f);
    }
}

// The game-over screen says why: the clock ran out, or the car left the road with time to spare.
TEST_F(GameViewsTest, GameOverSaysWhyTheRaceWasLost) {
    auto* clock = Engine::AssetDatabase::Load<Tarvio::Race::Channels::SendTimeInformationChannelSo>(
        "Race/Channels/SendTimeInformation");
    TapAt({640.f, 360.f});
    // No time left. It has to be sent before Leave, because the reason shown depends on what the
    // clock last said.
    Tarvio::Race::LevelTimeDataUnit unit(0.f, 41.f);
    clock->Raise(&unit);
    Leave(LeaveGameplayStatus::Lose, "GameOver", "Game Over View");
    EXPECT_EQ(TextOf("Game Over View", "Reason"), "TIME'S UP");
}

// A race pauses by the key, the window's focus or a request, and only in the race: time stands
// still under the "PAUSED" overlay, the focus coming back does not let it run, and a tap, the
// key or another request resumes.
TEST_F(GameViewsTest, ARacePausesUnderTheOverlayAndResumes) {
    auto* toggle =
        Engine::AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("GameFlow/Channels/TogglePause");
    // One full press: the key is down for one frame and up for the next, so a later press of the
    // same key counts as a new one.
    auto pressKey = [this](Engine::Key key) {
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(key, true);
        RunFrames(1);
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(key, false);
        RunFrames(1);
    };
    auto paused = [this] { return Find("Pause Overlay")->ActiveInHierarchy(); };
    // On the start screen there is no race to pause.
    Engine::Application::FocusChanged.Invoke(false);
    Engine::Application::FocusChanged.Invoke(true);
    pressKey(Engine::Key::Escape);
    EXPECT_FALSE(paused());

    TapAt({640.f, 360.f});
    struct Case {
        std::function<void()> pause;
        std::function<void()> resume;
    };
    // The ways to pause and resume are mixed on purpose where they can be, as with Escape and then
    // P: whatever paused the race, another means may resume it.
    const Case cases[] = {
        {[&] { pressKey(Engine::Key::Escape); }, [&] { pressKey(Engine::Key::P); }},
        {[&] { pressKey(Engine::Key::Pause); }, [&] { pressKey(Engine::Key::Pause); }}, // a pad's Start
        {[&] { toggle->Raise(); }, [&] { toggle->Raise(); }},
        {[&] {
             // The focus returns while the race is paused, and the checks in the loop below then
             // expect it to be paused still.
             Engine::Application::FocusChanged.Invoke(false);
             RunFrames(1);
             Engine::Application::FocusChanged.Invoke(true);
         },
         [&] {
             TapAt({100.f, 100.f});
         }},
    };
    // A case must end with the race running again, as the next one starts by pausing it.
    for (const Case& c : cases) {
        c.pause();
        RunFrames(2);
        ASSERT_TRUE(paused());
        // Read only once the pause has taken hold; 120 more frames would change the text if the
        // clock still ran.
        const std::string frozen = TextOf("Gameplay HUD View", "Time Left");
        RunFrames(120);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
        EXPECT_EQ(TextOf("Gameplay HUD View", "Time Left"), frozen);
        c.resume();
        EXPECT_FALSE(paused());
        EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
        // The tap that resumes must do nothing else, so the game has to be in the same race state
        // as before.
        EXPECT_EQ(StateMachineRunner::GetCurrentState()->Name(), "GameFlow/States/Gameplay");
    }
}

} // namespace
