// Location themes: the level file's theme, seeded levels past the authored ones taking one by
// their number, every authored level file naming a theme that exists, a theme with a broken
// field refused naming the file and the field, and the props painted in the theme's colours.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Runtime/Levels/Themes/LocationThemeSO.h"
#include "Scenes/Locations/LocationScene.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace {

using Tarvio::Levels::LocationThemeSO;

// Checks how a level gets its theme and what a theme does to props, partly on plain functions and
// partly on asset files. The plain tests feed small tables to the name choice and the prop
// painting. The fixture tests load through the asset database: one walks from the level list to
// each level file and on to its theme, the other writes broken themes to a temporary folder and
// makes that the root.
TEST(LocationTheme, TheFilesThemeOrOneByTheSeededLevelsNumber) {
    struct Case {
        const char* fileTheme;
        int level;
        const char* expected;
    };
    // The last argument, 24, is the last level whose file has a say. Level 3 without a theme falls
    // back to meadow; level 25 gets meadow although its file says snow. From there six themes
    // follow in turn, so 30 is nightcity and 31 is meadow again.
    for (Case c :
         {Case{"autumn", 2, "autumn"}, Case{"", 3, "meadow"}, Case{"beach", 24, "beach"},
          Case{"snow", 25, "meadow"}, Case{"", 26, "autumn"}, Case{"meadow", 27, "desert"},
          Case{"", 28, "snow"}, Case{"", 29, "beach"}, Case{"", 30, "nightcity"}, Case{"", 31, "meadow"}})
        EXPECT_EQ(Scenes::LocationThemeName(c.fileTheme, c.level, 24), c.expected) << c.level;
}

class LocationThemeAssets : public Testing::EngineFixture {};

TEST_F(LocationThemeAssets, EveryAuthoredLevelNamesATheme) {
    auto* levels =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    std::set<std::string> themes;
    for (const auto* level : levels->levels) {
        const auto file = Engine::AssetDatabase::Root().parent_path() / level->raceLocation->LevelFile();
        const auto read = Tarvio::Levels::LevelFileReader::ReadFile(file.string());
        // An empty theme would quietly become meadow, as level 3 does in the table above, so the
        // omission has to be caught here.
        ASSERT_FALSE(read.theme.empty()) << file;
        EXPECT_NE(Engine::AssetDatabase::TryLoad<LocationThemeSO>(LocationThemeSO::Folder + read.theme),
                  nullptr);
        themes.insert(read.theme);
    }
    EXPECT_GE(themes.size(), 6u);
    // Seeded levels take their names from this list and not from a file, so the loop above does
    // not cover them.
    for (const std::string& seeded : LocationThemeSO::SeededOrder())
        EXPECT_NE(Engine::AssetDatabase::TryLoad<LocationThemeSO>(LocationThemeSO::Folder + seeded), nullptr);
}

TEST_F(LocationThemeAssets, ABrokenThemeIsRefusedNamingTheFileAndTheField) {
    const auto dir = std::filesystem::temp_directory_path() / ("tarvio-theme-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Themes");
    struct Case {
        const char* body;
        const char* field;
    };
    int n = 0;
    // The first fog ends at 40, before its start at 90; the second colour has only two digits.
    for (Case c : {Case{R"({"type": "LocationThemeSO", "fogStart": 90, "fogEnd": 40})", "fogEnd"},
                   Case{R"({"type": "LocationThemeSO", "skyTop": "#12"})", "skyTop"}}) {
        const std::string name = "broken" + std::to_string(n++);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dir / "Themes" / (name + ".json")) << c.body;
        Engine::AssetDatabase::SetRoot(dir);
        try {
            Engine::AssetDatabase::Load<LocationThemeSO>("Themes/" + name);
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(LocationTheme, PropsArePaintedInTheThemesColours) {
    const Engine::Color orange{0.9f, 0.45f, 0.15f, 1.f};
    const Engine::Color tint{0.5f, 0.6f, 0.7f, 1.f};
    struct Case {
        Engine::Color original;
        Engine::Color expected;
    };
    // The stone is multiplied by the tint channel by channel: 0.5 x 0.5 = 0.25, 0.5 x 0.6 = 0.3,
    // 0.52 x 0.7 = 0.364. The leaf takes the foliage colour outright.
    for (Case c : {Case{{0.2f, 0.62f, 0.25f, 1.f}, orange},                         // a leaf
                   Case{{0.5f, 0.5f, 0.52f, 1.f}, {0.25f, 0.3f, 0.364f, 1.f}},      // a stone
                   Case{{0.45f, 0.28f, 0.15f, 1.f}, {0.45f, 0.28f, 0.15f, 1.f}}}) { // bark
        const Engine::Color got = LocationThemeSO::PaintProp(c.original, orange, tint);
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-3f);
    }
    // No foliage colour: leaves keep their own.
    const Engine::Color leaf{0.2f, 0.62f, 0.25f, 1.f};
    EXPECT_EQ(LocationThemeSO::PaintProp(leaf, std::nullopt, Engine::Color::White()), leaf);
}

} // namespace
