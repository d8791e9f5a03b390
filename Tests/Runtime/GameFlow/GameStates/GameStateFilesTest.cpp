// Game state files: the states refer to each other by name (the flow is a cycle) and a missing
// field is reported with the file and the field.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/GameStates/GameplayStateSO.h"
#include "Runtime/GameFlow/GameStates/PreGameStateSO.h"
#include "Runtime/GameFlow/GameStates/WinStateSo.h"
#include "Tests/Support/EngineFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace Tarvio::GameFlow;

// Writes a small set of asset files into a temporary folder named after the process id, points the
// asset database at it and loads states back through it. The three state files form a ring:
// PreGame names Gameplay, Gameplay names Win and PreGame, and Win names PreGame again, so
// following the names from one file leads back to it. SetUp saves the old root before replacing
// it, and TearDown puts it back before deleting the folder. The second test adds faulty files
// beside the good ones and inspects the thrown error.
class GameStateFilesTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousRoot_ = Engine::AssetDatabase::Root();
        root_ = std::filesystem::temp_directory_path() / ("tarvio-game-states-" + std::to_string(::getpid()));
        // Has to come before the first Write: an ofstream does not create missing folders and
        // would drop the text without an error.
        std::filesystem::create_directories(root_);
        Engine::AssetDatabase::SetRoot(root_);
        Write("Gameplay Scene", R"({"type": "SceneSO", "sceneType": 3, "sceneName": "Gameplay"})");
        Write("Load", R"({"type": "SceneLoadChannelSO"})");
        Write("Show", R"({"type": "VoidChannelSO"})");
        Write("Leave", R"({"type": "LeaveGameplayChannelSo", "debugValue": 1})");
        Write("PreGame", R"({"type": "PreGameStateSO", "showView": "Show", "gameplayScene": "Gameplay Scene",
            "showGameplay": "Show", "loadChannel": "Load", "raceState": "Gameplay"})");
        Write("Gameplay", R"({"type": "GameplayStateSO", "exitGameplay": "Leave",
            "leaveStates": [{"status": 0, "state": "Win"}, {"status": 1, "state": "PreGame"}]})");
        Write("Win", R"({"type": "WinStateSo", "exitGameOver": "Show", "menuState": "PreGame"})");
    }
    void TearDown() override {
        Engine::AssetDatabase::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        EngineFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root_ / (name + ".json")) << json;
    }

    std::filesystem::path root_, previousRoot_;
};

TEST_F(GameStateFilesTest, StatesReferringToEachOtherLoad) {
    auto* preGame = Engine::AssetDatabase::Load<PreGameStateSO>("PreGame");
    auto* gameplay = dynamic_cast<GameplayStateSO*>(preGame->raceState);
    ASSERT_NE(gameplay, nullptr);
    // Pointer equality shows that the name PreGame inside Gameplay resolves to the object already
    // in hand, not to a second copy.
    EXPECT_EQ(gameplay->LeaveStateFor(LeaveGameplayStatus::Lose), preGame);
    auto* win = dynamic_cast<WinStateSo*>(gameplay->LeaveStateFor(LeaveGameplayStatus::Win));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->menuState, preGame);
    // Quit has no entry in leaveStates, and the lookup answers null for it.
    EXPECT_EQ(gameplay->LeaveStateFor(LeaveGameplayStatus::Quit), nullptr);
}

TEST_F(GameStateFilesTest, MissingFieldsNameTheFileAndTheField) {
    Write("Broken PreGame",
          R"({"type": "PreGameStateSO", "gameplayScene": "Gameplay Scene", "showGameplay": "Show",
        "raceState": "Gameplay"})");
    Write("Broken Gameplay",
          R"({"type": "GameplayStateSO", "exitGameplay": "Leave", "leaveStates": [{"status": 0}]})");
    // openGarage is what makes garageState required here: the PreGame file from SetUp has neither
    // field and loads.
    Write("Garage Without State", R"({"type": "PreGameStateSO", "gameplayScene": "Gameplay Scene",
        "showGameplay": "Show", "loadChannel": "Load", "raceState": "Gameplay", "openGarage": "Show"})");
    for (auto [name, field] :
         {std::pair{"Broken PreGame", "loadChannel"}, std::pair{"Broken Gameplay", "state"},
          std::pair{"Garage Without State", "garageState"}}) {
        // ADD_FAILURE is not fatal, so one file that loads by mistake does not hide the results
        // for the others.
        try {
            Engine::AssetDatabase::Load<GameStateSO>(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const Engine::AssetError& e) {
            const std::string error = e.what();
            EXPECT_NE(error.find(std::string(name) + ".json"), std::string::npos) << error;
            EXPECT_NE(error.find(field), std::string::npos) << error;
        }
    }
}

} // namespace
