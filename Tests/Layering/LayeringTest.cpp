// Includes point down the layers of layers.txt: the tree itself, and the check on small planted
// trees (an upward include, side-by-side layers, an allowance, a file placed in no layer).
#include "Tests/Layering/LayerTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using Layering::LayerTable;

// Puts each report on its own indented line for a failure message, so an empty list gives an empty
// string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

// Climbs two levels from the test data path. A trailing separator on that path would use up one
// `parent_path()` step and leave the root one folder too deep.
fs::path Root() {
    return fs::path(TARVIO_TEST_DATA).parent_path().parent_path();
}

// The tree's own layers.txt; empty when there is none.
std::string TreeTable() {
    // A failed open isn't checked here: the unopened buffer yields no characters, so callers get
    // an empty string and must test for it themselves.
    std::ifstream in(Root() / "layers.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LayeringTest, TheTreeIncludesOnlyDownTheLayers) {
    const fs::path root = Root();
    const std::string text = TreeTable();
    // Stops before `Parse`, so a missing table is reported with the root searched and not as a
    // malformed table.
    ASSERT_FALSE(text.empty()) << "no layers.txt at " << root;
    const LayerTable table = LayerTable::Parse(text, "layers.txt");
    const Layering::Sources sources = Layering::ReadSources(root, table.TopLayers());
    // Guards against a hollow pass: with no sources read there would be no includes to flag, and
    // the check for upward includes would succeed.
    ASSERT_GT(sources.size(), 100u) << "the source folders were not found under " << root;
    const auto result = table.Check(Layering::FindIncludes(sources), sources);
    // These three are EXPECTs, so one run shows all three kinds of finding.
    EXPECT_TRUE(result.upward.empty()) << "includes against the layers:\n" << Lines(result.upward);
    EXPECT_TRUE(result.unplaced.empty()) << "files the table does not place:\n" << Lines(result.unplaced);
    // An allowance that nothing uses fails as well, so removing the last include it covers means
    // removing its `allow` line in the same change.
    EXPECT_TRUE(result.unusedAllowances.empty()) << "allowances to delete from layers.txt:\n"
                                                 << Lines(result.unusedAllowances);
}

// Links that once ran both ways and were paid: planted again, the tree's own table refuses each.
TEST(LayeringTest, TheTreeTableRefusesThePaidDebts) {
    const LayerTable table = LayerTable::Parse(TreeTable(), "layers.txt");
    // Each pair is the including file, then the header it must not reach.
    const std::pair<const char*, const char*> planted[] = {
        {"Runtime/Collection/Shop/CarPaint.cpp", "Runtime/UI/Buttons/Button.h"},
        {"Runtime/Collection/Unlock/CarFillerControllers.cpp", "Runtime/Race/Drift/DriftPointsController.h"},
        {"Runtime/Audio/CarSoundsController.cpp", "Runtime/Cars/CarStatsSO.h"},
        {"Runtime/Race/Drift/DriftPointsController.cpp", "Runtime/UI/Buttons/Button.h"},
        {"Runtime/Framework/Currency/GameCurrencyManager.cpp", "Runtime/GameFlow/Data/GameDataManager.h"},
        {"Runtime/Framework/Currency/GameCurrencyManager.cpp",
         "Runtime/Services/Analytics/AnalyticsManager.h"},
        {"Runtime/UI/Buttons/Button.cpp", "Runtime/Autopilot/RaceAutopilot.h"},
    };
    for (const auto& [from, to] : planted) {
        // The target is planted too, with empty text, because `FindIncludes` drops an include
        // whose target is not among the sources, and then nothing would be refused.
        const Layering::Sources sources = {{from, std::string("#include \"") + to + "\"\n"}, {to, ""}};
        const auto result = table.Check(Layering::FindIncludes(sources), sources);
        // Only `upward` is read: in a tree of two files, the real table's allowances may well go
        // unused. Adding an `allow` line for one of these pairs would empty `upward` and fail
        // here.
        EXPECT_EQ(result.upward.size(), 1u) << from << " -> " << to;
    }
}

// A little engine and game: Core below Render, Input and Audio side by side, the application
// file above Input, the game above the engine.
constexpr const char* Table = R"(# planted
Engine
Game
[Engine]
Core
Input Audio
Core/App      # stands above Input though it lives in Core
Render
allow Engine/Audio/Mixer.cpp -> Engine/Input/Keys.h  # a known debt
)";

// One planted file: `text` becomes the content of `file` in the shared tree. `upward` leaves out
// the ending " in planted.txt", which the test adds.
struct Case {
    const char* file;
    const char* text;
    const char* upward; // the expected report, empty when the include is fine
};

TEST(LayeringTest, FlagsEachIncludeAgainstTheOrder) {
    const LayerTable table = LayerTable::Parse(Table, "planted.txt");
    // Besides plain order, the cases cover spaces around `#`, angled includes, a target found
    // beside the including file ("App.h" from Engine/Core), and the narrower unit winning:
    // Core/App may include Input although Core is below it.
    const Case cases[] = {
        {"Engine/Render/Draw.cpp", "#include \"Engine/Core/Object.h\"\n", ""},
        {"Engine/Core/Object.cpp", "#include \"Engine/Core/Object.h\"\n", ""},
        {"Game/Car.cpp", "#include \"Engine/Render/Draw.h\"\n", ""},
        {"Engine/Core/Object.cpp", "// a note\n  #  include \"Engine/Render/Draw.h\"\n",
         "Engine/Core/Object.cpp:2 includes Engine/Render/Draw.h: Engine/Core sits below Engine/Render"},
        {"Engine/Render/Draw.cpp", "#include <Game/Car.h>\n",
         "Engine/Render/Draw.cpp:1 includes Game/Car.h: Engine sits below Game"},
        {"Engine/Input/Keys.cpp", "#include \"Engine/Audio/Mixer.h\"\n",
         "Engine/Input/Keys.cpp:1 includes Engine/Audio/Mixer.h: Engine/Input and Engine/Audio are side by "
         "side"},
        {"Engine/Core/App.cpp", "#include \"Engine/Input/Keys.h\"\n", ""},
        {"Engine/Input/Keys.cpp", "#include \"Engine/Core/App.h\"\n",
         "Engine/Input/Keys.cpp:1 includes Engine/Core/App.h: Engine/Input sits below Engine/Core/App"},
        {"Engine/Core/Object.cpp", "#include \"App.h\"\n",
         "Engine/Core/Object.cpp:1 includes Engine/Core/App.h: Engine/Core sits below Engine/Core/App"},
        {"Engine/Audio/Mixer.cpp", "#include \"Engine/Input/Keys.h\"\n", ""},
        {"Engine/Core/Object.cpp", "#include <vector>\n#include \"Engine/Nowhere.h\"\n", ""},
    };
    // Holds the headers the cases include, so that they resolve. Engine/Nowhere.h is left out on
    // purpose: like `<vector>`, it must drop out without a report.
    const Layering::Sources tree = {{"Engine/Core/Object.h", ""},  {"Engine/Core/App.h", ""},
                                    {"Engine/Input/Keys.h", ""},   {"Engine/Audio/Mixer.h", ""},
                                    {"Engine/Render/Draw.h", ""},  {"Game/Car.h", ""},
                                    {"Engine/Core/Object.cpp", ""}};
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one planted include from showing up in the next case's
        // result.
        Layering::Sources sources = tree;
        sources[c.file] = c.text;
        const auto result = table.Check(Layering::FindIncludes(sources), sources);
        // `*c.upward` is the terminating zero for an empty literal, so a case that expects no
        // report compares against an empty string.
        const std::string expected = *c.upward ? std::string(c.upward) + " in planted.txt" : "";
        EXPECT_EQ(result.upward.empty() ? "" : result.upward.front(), expected) << c.file << ": " << c.text;
        // The comparison above sees only the first report; this one rules out a second.
        EXPECT_LE(result.upward.size(), 1u) << c.file;
    }
}

TEST(LayeringTest, ReportsUnplacedFilesAndUnusedAllowances) {
    const LayerTable table = LayerTable::Parse(Table, "planted.txt");
    // Engine orders its folders and Loose.cpp is in none of them, while Keys.h falls under Input.
    // Neither file includes anything, so the table's one allowance goes unused.
    const Layering::Sources sources = {{"Engine/Loose.cpp", ""}, {"Engine/Input/Keys.h", ""}};
    const auto result = table.Check(Layering::FindIncludes(sources), sources);
    // Comparing the whole list also proves that the placed Keys.h is not reported.
    EXPECT_EQ(result.unplaced, std::vector<std::string>{"Engine/Loose.cpp is in no layer of planted.txt"});
    // Must be an ASSERT, since element 0 is read next.
    ASSERT_EQ(result.unusedAllowances.size(), 1u);
    // The 9 counts every line of `Table`, its opening note included, so adding a line above the
    // allowance changes this number.
    EXPECT_NE(result.unusedAllowances[0].find("planted.txt:9: allow Engine/Audio/Mixer.cpp"),
              std::string::npos)
        << result.unusedAllowances[0];
}

TEST(LayeringTest, AMalformedTableNamesTheFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Engine\nEngine\n", "layers.txt:2: 'Engine' is listed twice"},
        {"Engine\n[Game]\nCore\n", "layers.txt:2: section [Game] is no layer listed above it"},
        {"Engine\n[Engine]\nCore\n[Engine]\n", "layers.txt:4: section [Engine] comes twice"},
        {"Engine\n\nallow Engine/A.h Engine/B.h\n", "layers.txt:3: an allowance reads `allow FROM -> TO`"},
        {"Engine\n[Engine] Core\n", "layers.txt:2: a section is one `[Layer]`"},
        {"# nothing but a note\n", "layers.txt:1: no layers listed"},
    };
    for (const auto& c : cases) {
        try {
            LayerTable::Parse(c.text, "layers.txt");
            // Reached only when `Parse` did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // Compares the characters of the two C strings, where EXPECT_EQ would compare
            // pointers. The whole message must match, so rewording one in `Parse` means changing
            // it here.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
