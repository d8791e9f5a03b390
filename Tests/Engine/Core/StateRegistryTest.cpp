// The state registry: joined systems reset in rank order by scope, ranks are taken once, every
// class in the tree that keeps static state with a reset function has joined, and every static
// state of Engine/ and Runtime/ is in a file that joins or is exempt with its reason.
#include "Engine/Core/StateRegistry.h"
#include "Tests/Engine/Core/StaticStateScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::StateRegistry;
using Engine::StateScope;

std::vector<std::string> g_calls;

TEST(StateRegistry, ResetsTheAskedScopesInRankOrderWhateverTheJoinOrder) {
    g_calls.clear();
    StateRegistry registry;
    registry.Join({StateScope::GameFlow, 30, "C", [] { g_calls.push_back("C"); }});
    registry.Join({StateScope::Engine, 20, "B", [] { g_calls.push_back("B"); }});
    registry.Join({StateScope::Services, 25, "S", [] { g_calls.push_back("S"); }});
    registry.Join({StateScope::Engine, 10, "A", [] { g_calls.push_back("A"); }});

    registry.Reset({StateScope::Engine});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B"}));

    g_calls.clear();
    registry.Reset({StateScope::GameFlow, StateScope::Services});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"S", "C"}));
}

TEST(StateRegistry, RefusesARankAlreadyTaken) {
    StateRegistry registry;
    registry.Join({StateScope::Engine, 10, "First", [] {}});
    try {
        registry.Join({StateScope::GameFlow, 10, "Second", [] {}});
        FAIL() << "a second system took rank 10";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Second"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("First"), std::string::npos);
    }
    EXPECT_EQ(registry.Entries().size(), 1u);
}

std::vector<std::string> NamesIn(StateScope scope) {
    std::vector<std::string> names;
    for (const auto& entry : StateRegistry::Program().Entries())
        if (entry.scope == scope) names.emplace_back(entry.name);
    return names;
}

// A clean engine is put back in this order: the scenes go first (their components' teardown
// still sees every system), then the systems they ran on, then the game's caches of them.
TEST(ProgramStateRegistry, ResetsTheEngineInItsOrder) {
    const std::vector<std::string> expected = {
        "Engine::SceneManager",
        "Engine::RoutineRunner",
        "Engine::Lifecycle",
        "Engine::ScreenVisits",
        "Engine::FrameLoop",
        "Engine::Time",
        "Engine::AssetDatabase",
        "Engine::Localization",
        "Engine::Input",
        "Engine::HoldKey",
        "Engine::Keyboard",
        "Engine::Log",
        "Engine::TweenRunner",
        "Engine::AudioSystem",
        "Engine::UI::UiSystem",
        "Engine::UI::FocusNavigator",
        "Engine::Physics",
        "Engine::CameraBrain",
        "Engine::DrawnFrames",
        "Engine::RenderSettings",
        "Tarvio::Levels::SplineMeshGenerationHelper",
        "Tarvio::Collection::PlayerCarCustomizationController",
        "Tarvio::Collection::RewardedAds",
        "InventorySystem::InventoryUtility",
    };
    EXPECT_EQ(NamesIn(StateScope::Engine), expected);
}

// The framework core goes before the services (it holds their start-up), the managers after.
TEST(ProgramStateRegistry, ResetsTheServicesAfterTheFrameworkCore) {
    std::vector<std::string> order;
    for (const auto& entry : StateRegistry::Program().Entries())
        if (entry.scope != StateScope::Engine) order.emplace_back(entry.name);
    const auto at = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    const auto core = at("Corvex::Scripts::Systems::CorvexCore");
    ASSERT_LT(core, static_cast<long>(order.size()));
    for (const auto& service : NamesIn(StateScope::Services)) {
        EXPECT_LT(core, at(service)) << service;
        EXPECT_LT(at(service), at("Corvex::Scripts::Systems::DebuggingManager")) << service;
    }
}

// Classes whose static state is put back by another's reset, or kept for the whole run on
// purpose; anything else with a static reset function must join the registry.
const std::map<std::string, std::string> NotJoined = {
    {"EventSystem", "reset by Engine::UI::UiSystem"},
    {"RaceReporter", "reset by Tarvio::Race::RaceAutopilot"},
    {"AdsMediation", "reset by the advertising manager"},
    {"Textures", "files read from the asset folder, kept for the run with the folder they came from"},
    {"Models", "files read from the asset folder, kept for the run with the folder they came from"},
    {"AudioClips", "files read from the sounds folder, kept for the run"},
    {"Font", "the shared font, read once from the asset folder"},
    {"RenderSettings", "the sky and fog of the location shown; every location's theme sets them"},
    {"ConsoleDefaultActionsAndVariables", "ResetGame is a console command, not a reset of its state"},
};

// Every class in Engine/ and Runtime/ that declares a static reset function.
std::set<std::string> ClassesWithStaticReset() {
    const std::filesystem::path root = std::filesystem::path(TARVIO_TEST_DATA) / ".." / ".." / "..";
    const std::regex typeLine(R"(^(?:class|struct)\s+(\w+)[^;]*$)");
    const std::regex resetLine(R"(\bstatic\s+void\s+(Reset\w*|RemoveDatabase)\s*\(\s*\))");
    std::set<std::string> found;
    for (const char* layer : {"Engine", "Runtime"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / layer)) {
            if (file.path().extension() != ".h") continue;
            std::ifstream in(file.path());
            std::string line, type;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, typeLine)) type = m[1];
                if (std::regex_search(line, resetLine) && !type.empty()) found.insert(type);
            }
        }
    }
    return found;
}

TEST(ProgramStateRegistry, EveryClassWithAStaticResetHasJoined) {
    std::set<std::string> joined;
    for (const auto& entry : StateRegistry::Program().Entries()) {
        const std::string name(entry.name);
        const auto colons = name.rfind("::");
        joined.insert(colons == std::string::npos ? name : name.substr(colons + 2));
    }
    const auto classes = ClassesWithStaticReset();
    ASSERT_GT(classes.size(), 30u) << "the scan of the source tree found too little: is the path right?";
    for (const auto& type : classes)
        EXPECT_TRUE(joined.count(type) || NotJoined.count(type))
            << type << " keeps static state with a reset function but has not joined the state registry: "
            << "define an Engine::StateRegistration next to its state";
    for (const auto& [type, reason] : NotJoined)
        EXPECT_TRUE(classes.count(type))
            << type << " is listed as not joined (" << reason << ") but no longer declares a static reset";
}

// The scan finds static data members, variables at namespace scope and function-local statics,
// and passes over constants, functions, members of each object and locals of each call.
TEST(StaticStateScan, FindsMutableStaticsAndPassesOverConstantsAndFunctions) {
    const struct {
        const char* source;
        std::vector<std::string> names;
    } cases[] = {
        {"class Screen {\npublic:\n    static int Width() { return width_; }\nprivate:\n"
         "    static inline int width_ = 1280;\n    static inline int height_ = 720;\n};",
         {"width_", "height_"}},
        {"struct Device { static std::optional<DeviceInfo> override_; static void Reset(); };",
         {"override_"}},
        {"namespace {\nstd::unique_ptr<Store> g_main;\nbool g_on = true;\n}", {"g_main", "g_on"}},
        {"Library& Lib() {\n    static Library lib;\n    return lib;\n}", {"lib"}},
        {"namespace { std::vector<std::function<void()>> hooks{}; }", {"hooks"}},
        {"struct S { static constexpr int Max = 3; static const char* const Name; static void F(); "
         "static S& Get(); int perObject_ = 0; bool operator==(const S&) const { return true; } "
         "static inline std::function<void(int)> onChange_; };",
         {"onChange_"}},
        {"namespace { const Engine::StateRegistration Registered{Engine::StateScope::Engine, 1, \"A\", "
         "[] { static int insideALambda = 0; }}; constexpr float Pi = 3.14f; }",
         {}},
        {"void F() { int local = 0; for (int i = 0; i < 3; ++i) {} static const std::regex r(\"x\"); }", {}},
        {"// static int commented;\nconst char* text = \"static int quoted;\";\nint Twice(int x);", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& state : Testing::FindStaticState(c.source))
            names.push_back(state.name);
        EXPECT_EQ(names, c.names) << c.source;
    }
}

// Static state the registry does not reset, each with its reason: "path:name reason" a line.
std::map<std::string, std::string> Exemptions() {
    std::ifstream in(std::filesystem::path(TARVIO_TEST_DATA) / "UnregisteredState.txt");
    std::map<std::string, std::string> exempt;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        exempt[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return exempt;
}

// A file keeps its static state under the registry when it, or the header or source of the same
// name, defines the registration whose reset puts that state back.
bool Joins(const std::filesystem::path& file) {
    for (const char* extension : {".h", ".cpp"}) {
        std::ifstream in(std::filesystem::path(file).replace_extension(extension));
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text.find("StateRegistration ") != std::string::npos) return true;
    }
    return false;
}

TEST(ProgramStateRegistry, EveryStaticStateJoinsTheRegistryOrIsExemptWithAReason) {
    const std::filesystem::path root = std::filesystem::path(TARVIO_TEST_DATA) / ".." / ".." / "..";
    const auto exempt = Exemptions();
    std::set<std::string> seen;
    std::ostringstream unjoined;
    int found = 0;
    for (const char* layer : {"Engine", "Runtime"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string rel = std::filesystem::relative(entry.path(), root).generic_string();
            for (const auto& state : Testing::FindStaticStateInFile(entry.path())) {
                ++found;
                const std::string key = rel + ":" + state.name;
                seen.insert(key);
                if (exempt.count(key) || Joins(entry.path())) continue;
                unjoined << "\n  " << rel << ":" << state.line << " " << state.name;
            }
        }
    }
    EXPECT_GT(found, 60) << "the scan of the source tree found too little: is the path right?";
    EXPECT_EQ(unjoined.str(), "")
        << "static state in a file that does not join the state registry: define an "
           "Engine::StateRegistration that resets it, or exempt it with its reason in UnregisteredState.txt";
    for (const auto& [key, reason] : exempt) {
        EXPECT_TRUE(seen.count(key)) << key << " is exempt but the scan no longer finds it";
        EXPECT_GT(reason.size(), 10u) << key << " is exempt without a reason";
    }
}

} // namespace
