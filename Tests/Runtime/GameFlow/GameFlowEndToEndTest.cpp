// The game's flow as the program runs it, headless: start-up, the boot scene and the start scenes,
// pre-game with the race scenes loaded in request order, a tap into the race, a result, and back
// to pre-game with the right level's location.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Input.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Tarvio::GameFlow;
using SOArchitecture::StateMachine::StateMachineRunner;

namespace {

// Boots the whole game headless and follows it through taps and channel raises, checking both the
// current state and the log. The log is the main witness: FlowLines() picks out start-up, scene
// and transition lines, and the tests compare them as exact lists, so a missing, extra or
// reordered step fails. Tests note the log's length before acting and pass it to FlowLines(),
// which leaves the boot lines out. Frames have to run after each action, because transitions,
// fades and scene loads take effect over later frames.
class GameFlowEndToEndTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Capturing starts before the boot, otherwise the start-up and first scene lines would be
        // missing from logLines_.
        CaptureLog();
        Testing::BootGame({.verbose = true});
        // Gives the boot time to settle, so that each test begins in pre-game with its scenes
        // loaded.
        RunFrames(30);
    }

    void Tap() {
        // The press and the release fall in separate input frames with a game frame between them,
        // so the game sees the pointer go down before it comes up.
        Engine::Input::BeginFrame();
        Engine::Input::SetPointerDown(true);
        RunFrames(1);
        Engine::Input::BeginFrame();
        Engine::Input::SetPointerDown(false);
        // A result screen leaves once its fade has covered the screen.
        RunFrames(40);
    }

    std::string CurrentState() const {
        auto* state = StateMachineRunner::GetCurrentState();
        // No current state gives an empty name, which fails a comparison instead of crashing the
        // test.
        return state ? state->Name() : "";
    }

    // The flow's lines (start-up, scene loads, transitions) from `from` on.
    std::vector<std::string> FlowLines(size_t from = 0) const {
        std::vector<std::string> lines;
        for (size_t i = from; i < logLines_.size(); ++i) {
            const std::string& text = logLines_[i].text;
            // rfind with position 0 matches at the start of the line only. The arrow is searched
            // for anywhere, since the name of the state being left comes before it.
            if (text.rfind("Start-up: ", 0) == 0 || text.rfind("Scene ", 0) == 0 ||
                text.find(" \u279C ") != std::string::npos)
                lines.push_back(text);
        }
        return lines;
    }

    void LeaveGameplay(LeaveGameplayStatus status) {
        // The result is raised on the channel directly, so no race has to be driven to its end.
        Engine::AssetDatabase::Load<Channels::LeaveGameplayChannelSo>("GameFlow/Channels/LeaveGameplay")
            ->Raise(status);
        // The result screen takes no tap until it has come in.
        RunFrames(40);
    }

    using Lines = std::vector<std::string>;

    // The start-up lines of the framework's initialisers in the order they must run (each after
    // those it depends on), for those this build carries.
    static Lines StartupLines() {
        static const char* const kOrder[] = {
            "PubSubManager",      "UpgradesManager",   "TimerManager",
            "ScoreManager",       "VibrationManager",  "PoolingManager",
            "OfflineManager",     "InputManager",      "GraphicsManager",
            "FadeGameManager",    "CreativeManager",   "ConsoleDefaultActionsAndVariables",
            "AudioManager",       "AnalyticsManager",  "AnalyticsSdkManager",
            "AttributionManager", "SocialSdkManager",  "AdvertisingManager",
            "PlayerSettings",     "SaveFailureNotice",
        };
        // Only names both registered and listed in kOrder are returned. An initialiser missing
        // from kOrder is not added here, but its start-up line would still make the exact
        // comparison in the start-up test fail.
        const auto registered = Corvex::Scripts::Systems::InvokeOnAppLaunch::Collect();
        Lines lines;
        for (const char* name : kOrder)
            if (std::any_of(registered.begin(), registered.end(),
                            [&](const auto& r) { return r.className == name; }))
                lines.push_back(std::string("Start-up: ") + name);
        return lines;
    }
};

TEST_F(GameFlowEndToEndTest, StartsUpIntoPreGameWithTheRaceScenesLoadedInRequestOrder) {
    for (const auto& line : logLines_)
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    Lines expected = StartupLines();
    // kOrder holds 20 names, so this requires all of them to be registered. Without it, a lost
    // initialiser would drop out of the expected and the logged list alike and go unnoticed.
    EXPECT_EQ(expected.size(), 20u);
    for (const char* scene : {"UI", "GameFlow", "Location_01", "Gameplay"})
        expected.push_back(std::string("Scene loaded: ") + scene);
    EXPECT_EQ(FlowLines(), expected);
    EXPECT_EQ(CurrentState(), "GameFlow/States/PreGame");
    // Boot has no line of its own in the list above, so its departure is checked separately.
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Boot"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Gameplay");
    // An assert, because the pointer is dereferenced on the next line.
    ASSERT_NE(GameFlowLevelsManager::SendCurrentLevelInformation(), nullptr);
    EXPECT_EQ(GameFlowLevelsManager::SendCurrentLevelInformation()->raceLocation->SceneName(), "Location_01");
}

TEST_F(GameFlowEndToEndTest, ATapStartsTheRaceAndAWinLeadsToTheNextLevel) {
    const size_t start = logLines_.size();
    Tap();
    EXPECT_EQ(CurrentState(), "GameFlow/States/Gameplay");
    LeaveGameplay(LeaveGameplayStatus::Win);
    EXPECT_EQ(CurrentState(), "GameFlow/States/Win");
    RunFrames(90); // the screen shows after the finish celebration
    Tap();
    EXPECT_EQ(CurrentState(), "GameFlow/States/PreGame");
    // The win moves the level from 1 to 2, and with it the location from Location_01 to
    // Location_02.
    EXPECT_EQ(GameDataManager::CurrentLevel(), 2);
    // The location is swapped before the gameplay scene, and both happen after the move to
    // pre-game has been logged.
    EXPECT_EQ(FlowLines(start), (Lines{"PreGame \u279C Gameplay", "Gameplay \u279C Win", "Win \u279C PreGame",
                                       "Scene unloaded: Location_01", "Scene loaded: Location_02",
                                       "Scene unloaded: Gameplay", "Scene loaded: Gameplay"}));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("Location_02"));
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Location_01"));
}

TEST_F(GameFlowEndToEndTest, ALossLeadsBackToTheSameLevel) {
    const size_t start = logLines_.size();
    Tap();
    LeaveGameplay(LeaveGameplayStatus::Lose);
    EXPECT_EQ(CurrentState(), "GameFlow/States/GameOver");
    RunFrames(90); // the screen shows after the flight off the road
    Tap();
    EXPECT_EQ(CurrentState(), "GameFlow/States/PreGame");
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    // The level is still 1, yet Location_01 is unloaded and loaded again: a retry gets a fresh
    // location, not the one just raced on.
    EXPECT_EQ(FlowLines(start),
              (Lines{"PreGame \u279C Gameplay", "Gameplay \u279C GameOver", "GameOver \u279C PreGame",
                     "Scene unloaded: Location_01", "Scene loaded: Location_01", "Scene unloaded: Gameplay",
                     "Scene loaded: Gameplay"}));
}

TEST_F(GameFlowEndToEndTest, TheGarageTakesTheGameplaySceneAwayAndPreGameBringsItBack) {
    const size_t start = logLines_.size();
    // For channels that carry no value; the leave channel needs a status and has its own helper.
    // Eight frames cover the transition and the scene loads that follow it.
    auto raise = [this](const char* channel) {
        Engine::AssetDatabase::Load<SOArchitecture::BaseChannelSO>(channel)->Raise();
        RunFrames(8);
    };
    raise("GameFlow/Channels/OpenGarage");
    EXPECT_EQ(CurrentState(), "GameFlow/States/Garage");
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("Garage"));
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("Gameplay"));
    raise("GameFlow/Channels/ShowGameplay"); // only pre-game listens
    EXPECT_EQ(CurrentState(), "GameFlow/States/Garage");
    raise("GameFlow/Channels/ExitGarage");
    EXPECT_EQ(CurrentState(), "GameFlow/States/PreGame");
    // Gameplay is unloaded on the way into the garage, so the way back has no second unload of it,
    // unlike the return from a result. The ignored ShowGameplay raise leaves no line at all.
    EXPECT_EQ(FlowLines(start),
              (Lines{"PreGame \u279C Garage", "Scene unloaded: Gameplay", "Scene loaded: Garage",
                     "Garage \u279C PreGame", "Scene unloaded: Garage", "Scene unloaded: Location_01",
                     "Scene loaded: Location_01", "Scene loaded: Gameplay"}));
}

} // namespace
