// The program's options: what each form of the command line sets, what it refuses and how it
// says so, and that --help and the man page cover the whole table.
#include "App/CommandLine.h"
#include "App/ManPage.h"
#include "App/OptionTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

struct Accepted {
    std::vector<std::string> args;
    std::function<bool(const CommandLine&)> holds;
};

TEST(CommandLineTest, TakesEveryFormOfItsOptions) {
    const std::vector<Accepted> cases = {
        {{},
         [](const CommandLine& c) {
             return c.frames == -1 && c.seed == 1 && c.width == 1280 && !c.autoplay;
         }},
        {{"--frames", "5"}, [](const CommandLine& c) { return c.frames == 5; }},
        {{"--frames=5"}, [](const CommandLine& c) { return c.frames == 5; }},
        {{"--seed=0"}, [](const CommandLine& c) { return c.seed == 0; }},
        {{"--seed", "9223372036854775807"},
         [](const CommandLine& c) { return c.seed == 9223372036854775807ull; }},
        {{"--data-dir=/tmp/save"}, [](const CommandLine& c) { return c.dataDir == "/tmp/save"; }},
        // Only the first '=' splits; a separate value is taken whole.
        {{"--record=a=b.txt"}, [](const CommandLine& c) { return c.record == "a=b.txt"; }},
        {{"--screenshot", "x=y.png"}, [](const CommandLine& c) { return c.screenshot == "x=y.png"; }},
        {{"--autoplay-levels", "1000000"},
         [](const CommandLine& c) { return c.autoplay && c.autoplayLevels == 1000000; }},
        {{"--level=12"}, [](const CommandLine& c) { return c.level == 12; }},
        {{"--render-scale=auto"},
         [](const CommandLine& c) { return c.dynamicScale && c.renderScale == 100; }},
        {{"--render-scale", "75"},
         [](const CommandLine& c) { return !c.dynamicScale && c.renderScale == 75; }},
        {{"--screenshot-state", "Garage"},
         [](const CommandLine& c) { return c.screenshotState == "Garage"; }},
        {{"--ads=fail"}, [](const CommandLine& c) { return c.ads == "fail"; }},
        {{"--ad-preview", "rewarded"}, [](const CommandLine& c) { return c.adPreview == "rewarded"; }},
        {{"--seconds", "0.5", "--screenshot-delay=2"},
         [](const CommandLine& c) { return c.seconds == 0.5 && c.screenshotDelay == 2.0; }},
        {{"--width", "64", "--height=16384"},
         [](const CommandLine& c) { return c.width == 64 && c.height == 16384; }},
        {{"-v"}, [](const CommandLine& c) { return c.version && !c.help; }},
        {{"--version"}, [](const CommandLine& c) { return c.version; }},
        {{"-h"}, [](const CommandLine& c) { return c.help; }},
        {{"--headless", "--autoplay", "--verbose", "--unpaced", "--frame-stats", "--fullscreen"},
         [](const CommandLine& c) {
             return c.headless && c.autoplay && c.verbose && c.unpaced && c.frameStats && c.fullscreen;
         }},
    };
    for (const auto& [args, holds] : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        std::string error;
        const auto cl = ParseCommandLine(args, error);
        ASSERT_TRUE(cl.has_value()) << joined << ": " << error;
        EXPECT_TRUE(holds(*cl)) << joined;
    }
}

TEST(CommandLineTest, RefusesBadValuesInOneLineNamingTheOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        // Past int: once silently cut to one race.
        {{"--autoplay-levels", "4294967297"},
         "--autoplay-levels: '4294967297' is not a whole number from 1 to 1000000"},
        {{"--autoplay-levels=0"}, "--autoplay-levels: '0' is not a whole number from 1 to 1000000"},
        // An empty path once meant the default folder without a word.
        {{"--data-dir", ""}, "--data-dir: needs a non-empty path"},
        {{"--data-dir="}, "--data-dir: needs a non-empty path"},
        {{"--assets", ""}, "--assets: needs a non-empty path"},
        {{"--input-script="}, "--input-script: needs a non-empty path"},
        // An unknown state was taken and never shot.
        {{"--screenshot-state", "Pregame"},
         "--screenshot-state: 'Pregame' is not PreGame, Gameplay, Win, GameOver or Garage"},
        {{"--ads", "sometimes"}, "--ads: 'sometimes' is not on, off or fail"},
        {{"--ad-preview=banner"}, "--ad-preview: 'banner' is not interstitial or rewarded"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"-v=1"}, "unknown option '-v=1'"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--nope"}, "unknown option '--nope'"},
        {{"--frames", "5", "--bogus=1"}, "unknown option '--bogus'"},
        {{"--frames=12x"}, "--frames: '12x' is not a whole number 0 or more"},
        {{"--frames", "99999999999999999999"},
         "--frames: '99999999999999999999' is not a whole number 0 or more"},
        {{"--level", "1000001"}, "--level: '1000001' is not a whole number from 1 to 1000000"},
        {{"--width", "63"}, "--width: '63' is not a whole number from 64 to 16384"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number 0 or more"},
        {{"--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds from 0 to 10000000"},
        {{"--screenshot-delay=-1"}, "--screenshot-delay: '-1' is not a number of seconds from 0 to 10000000"},
        {{"--render-scale", "49"}, "--render-scale: '49' is not a percent from 50 to 100 or 'auto'"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error).has_value()) << expected;
        EXPECT_EQ(error, expected);
    }
}

TEST(CommandLineTest, HelpAndManPageListEveryOptionOfTheTable) {
    const std::string usage = Usage();
    const std::string man = ManPage("2026-12-24");
    std::set<std::string_view> names;
    for (const Option& o : Options()) {
        EXPECT_TRUE(names.insert(o.name).second) << "twice: " << o.name;
        EXPECT_EQ(o.name.rfind("--", 0), 0u) << o.name;
        EXPECT_TRUE(o.shortName.empty() || (o.shortName.size() == 2 && o.shortName[0] == '-')) << o.name;
        EXPECT_TRUE(o.choices.empty() || !o.value.empty()) << o.name << ": a switch with values";
        EXPECT_NE(usage.find(std::string(" ").append(o.name)), std::string::npos) << o.name;
        EXPECT_NE(man.find(std::string("\\fB").append(RoffEscape(o.name))), std::string::npos) << o.name;
        const std::string described = OptionHelp(o).append(" ").append(o.value);
        for (std::string_view choice : o.choices)
            EXPECT_NE(described.find(choice), std::string::npos) << o.name << " does not name " << choice;
    }
    for (const ScriptLine& line : InputScriptFormat()) {
        EXPECT_NE(usage.find(line.syntax), std::string::npos) << line.syntax;
        EXPECT_NE(man.find(RoffEscape(line.syntax)), std::string::npos) << line.syntax;
    }
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 100u) << line;
}

TEST(CommandLineTest, ManPageHoldsOnlyItsOwnRequests) {
    // A help text starting with '.' or holding a backslash would turn into a roff request.
    const std::vector<std::pair<std::string, std::string>> escapes = {{"a-b", "a\\-b"},
                                                                      {".hidden", "\\&.hidden"},
                                                                      {"'quote", "\\&'quote"},
                                                                      {"back\\slash", "back\\eslash"}};
    for (const auto& [text, escaped] : escapes)
        EXPECT_EQ(RoffEscape(text), escaped);
    const std::set<std::string> requests = {".TH", ".SH", ".TP", ".PP", ".B", ".BR", ".I"};
    std::istringstream lines(ManPage("2026-12-24"));
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '.') {
            EXPECT_EQ(requests.count(line.substr(0, line.find(' '))), 1u) << line;
            ++count;
        }
    EXPECT_GT(count, static_cast<int>(Options().size()));
    EXPECT_NE(ManPage("2026-12-24").find(".TH TARVIO\\-DRIFT 6 \"2026-12-24\""), std::string::npos);
}

// The states --screenshot-state takes are the game's own: a state added to (or renamed in) the
// flow graph must be added here too.
TEST(CommandLineTest, ScreenshotStatesAreTheFlowGraphsStates) {
    std::ifstream in(std::string(TARVIO_ASSET_DIR) + "/Resources/GameFlow/States/GameStatesGraph.json");
    ASSERT_TRUE(in);
    const nlohmann::json graph = nlohmann::json::parse(in);
    std::set<std::string> authored;
    for (const auto& state : graph.at("states")) {
        const std::string path = state.get<std::string>();
        authored.insert(path.substr(path.rfind('/') + 1));
    }
    const std::set<std::string> taken(ScreenshotStates().begin(), ScreenshotStates().end());
    EXPECT_EQ(taken, authored);
}

} // namespace
