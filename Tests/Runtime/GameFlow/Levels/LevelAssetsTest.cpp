// The authored level list, and level files with a fault refused with the file and the field named.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Tests/Support/EngineFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Tarvio::GameFlow;
namespace fs = std::filesystem;

namespace {

// Checks level assets from two sides: the real list is loaded from the normal asset root, and
// deliberately faulty files are loaded from a temporary one. The first test ties each entry's
// position to its scene name and level file, so inserting or reordering levels without renaming
// them fails. The second swaps the database root for its own folder and has to put it back itself,
// because the fixture adds no SetUp or TearDown.
class LevelAssetsTest : public Testing::EngineFixture {};

TEST_F(LevelAssetsTest, TheAuthoredListHoldsTwentyFourLevelsWithTheirLocationsInOrder) {
    auto* list = Engine::AssetDatabase::Load<GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    // Fatal on purpose: with a wrong count the checks for the single entries below would say
    // little.
    ASSERT_EQ(list->levels.size(), 24u);
    for (size_t i = 0; i < list->levels.size(); ++i) {
        char digits[24];
        // Positions become two-digit numbers counted from 1: index 0 gives 01 and index 23 gives
        // 24, hence Location_24 and Levels/level_24.json.
        std::snprintf(digits, sizeof digits, "%02zu", i + 1);
        const std::string number = digits;
        const LevelSO* location = list->levels[i]->raceLocation;
        EXPECT_EQ(location->SceneName(), "Location_" + number);
        EXPECT_EQ(location->Type(), SceneType::Location);
        EXPECT_EQ(location->LevelFile(), "Levels/level_" + number + ".json");
        EXPECT_GT(list->levels[i]->maximumTimeToCompleteLevel, 0.f);
        EXPECT_GE(list->levels[i]->FinishCrossesCount(), 1);
    }
}

// One faulty file: its whole text, and the field that the error message has to mention.
struct BadFile {
    const char* json;
    const char* field;
};

TEST_F(LevelAssetsTest, AFaultyFileIsRefusedNamingTheFileAndTheField) {
    const fs::path root = fs::temp_directory_path() / ("tarvio-levels-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const fs::path previous = Engine::AssetDatabase::Root();
    Engine::AssetDatabase::SetRoot(root);
    // A valid location for the cases that are not about raceLocation, so that their own fault is
    // the one reported.
    std::ofstream(root / "Location.json")
        << R"({"type": "LevelSO", "sceneName": "L", "levelFile": "f.json"})";
    const BadFile cases[] = {
        {R"({"type": "GameFlowLoopLevelSo", "maximumTimeToCompleteLevel": 60})", "raceLocation"},
        {R"({"type": "GameFlowLoopLevelSo", "raceLocation": "Nowhere", "maximumTimeToCompleteLevel": 60})",
         "raceLocation"},
        {R"({"type": "GameFlowLoopLevelSo", "raceLocation": "Location", "maximumTimeToCompleteLevel": 60,
             "loopsCount": 0})",
         "loopsCount"},
        {R"({"type": "GameFlowLoopLevelSo", "raceLocation": "Location"})", "maximumTimeToCompleteLevel"},
        {R"({"type": "GameFlowLevelsContainerSo", "levels": []})", "levels"},
        {R"({"type": "LevelSO", "sceneName": "L"})", "levelFile"},
        {R"({"type": "SceneSO", "sceneType": 9, "sceneName": "S"})", "sceneType"},
    };
    int index = 0;
    for (const auto& c : cases) {
        // The cases are written as Bad0 to Bad6. For the location Nowhere, which has no file, the
        // message must still name the file that refers to it, Bad1.json.
        const std::string name = "Bad" + std::to_string(index++);
        std::ofstream(root / (name + ".json")) << c.json;
        try {
            // LoadAny takes no expected type, which lets one loop cover levels, lists, locations
            // and plain scenes.
            Engine::AssetDatabase::LoadAny(name);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const Engine::AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(name + ".json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
    // Restored before the folder is deleted, so the database is not left pointing at a missing
    // root.
    Engine::AssetDatabase::SetRoot(previous);
    fs::remove_all(root);
}

} // namespace
