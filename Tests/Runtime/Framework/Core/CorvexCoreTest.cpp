// The framework start-up: the initialiser order of the game's table, reciprocal dependencies, the
// managers holder and its spaced names, and the load hooks after the first scene.
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManagerBehaviour.h"
#include "Tests/Support/EngineFixture.h"

#include <algorithm>

using namespace Corvex::Scripts::Systems;

namespace {

// Checks start-up from two sides. The ordering function is given hand-written tables and judged by
// the class names of the list it returns, with GameTable as the shared reference; the other tests
// use the program's real registrations, game objects and scene loads. A hook registered for the
// whole test program counts its runs in a static, which must be reset before it is relied on.
// Initialize has to come before the first scene load, since the hooks run after that load.
class CorvexCoreTest : public Testing::EngineFixture {
protected:
    void TearDown() override { EngineFixture::TearDown(); }
};

// Reduces a list to its class names so that two lists can be compared as strings. Order and
// duplicates still count; dependencies are left out.
std::vector<std::string> Names(const std::vector<AppLaunchInitializer>& list) {
    std::vector<std::string> names;
    for (const auto& i : list)
        names.push_back(i.className);
    return names;
}

// The game's initialisers with their declared dependencies, in the order they must run.
const std::vector<AppLaunchInitializer> GameTable = {
    {"PubSubManager", {}},
    {"UpgradesManager", {}},
    {"TimerManager", {}},
    {"ScoreManager", {}},
    {"VibrationManager", {"PubSubManager"}},
    {"PoolingManager", {}},
    {"OfflineManager", {}},
    {"InputManager", {}},
    {"GraphicsManager", {}},
    {"FadeGameManager", {"PubSubManager"}},
    {"CreativeManager", {"InputManager"}},
    {"ConsoleDefaultActionsAndVariables", {"InputManager"}},
    {"AudioManager", {"PubSubManager"}},
    {"AnalyticsManager", {}},
    {"AnalyticsSdkManager", {"AnalyticsManager"}},
    {"AttributionManager", {}},
    {"SocialSdkManager", {}},
    {"AdvertisingManager", {"PubSubManager"}},
};

// Dependencies already come first in this table, so nothing may move. UpgradesManager, for
// instance, must stay second although no dependency holds it there.
TEST_F(CorvexCoreTest, TheGameTableInDeclarationOrderRunsInTableOrder) {
    EXPECT_EQ(Names(CorvexCore::OrderInitializers(GameTable)), Names(GameTable));
}

TEST_F(CorvexCoreTest, ADependencyDeclaredLaterMovesBeforeItsDependant) {
    // Reversed, every dependant comes before what it needs; each must end up after it.
    std::vector<AppLaunchInitializer> reversed(GameTable.rbegin(), GameTable.rend());
    const auto order = Names(CorvexCore::OrderInitializers(reversed));
    // Guards the position checks: a missing name would get position 18, the size of the table, and
    // a lost dependant would then pass the less-than test unnoticed.
    ASSERT_EQ(order.size(), GameTable.size());
    auto position = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    // Checks the relative order of each pair, not one exact list, because several orders can
    // satisfy the same dependencies. Reversed, AdvertisingManager starts first and PubSubManager
    // last, so that pair has to change places.
    for (const auto& initializer : GameTable)
        for (const auto& dependency : initializer.dependencies)
            EXPECT_LT(position(dependency), position(initializer.className)) << initializer.className;
}

TEST_F(CorvexCoreTest, ReciprocalDependenciesAreReportedAndLeftAsFound) {
    CaptureLog();
    std::vector<AppLaunchInitializer> list = {{"Alpha", {"Beta"}}, {"Beta", {"Alpha"}}, {"Gamma", {}}};
    EXPECT_EQ(Names(CorvexCore::OrderInitializers(list)),
              (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(LogContains("Reciprocal Interdependence between Alpha and Beta"));
}

TEST_F(CorvexCoreTest, ALongerCycleIsReportedInsteadOfOrderingForEver) {
    CaptureLog();
    // A needs C, C needs B and B needs A. No two name each other, so a check of pairs alone would
    // not notice the cycle. As no order can satisfy it, the test asks just that all three entries
    // come back and the cycle is logged.
    std::vector<AppLaunchInitializer> list = {{"A", {"C"}}, {"B", {"A"}}, {"C", {"B"}}};
    EXPECT_EQ(CorvexCore::OrderInitializers(list).size(), 3u);
    EXPECT_TRUE(LogContains("Cyclic dependencies among start-up initialisers"));
}

TEST_F(CorvexCoreTest, RegistrationsAreCollectedInDeclarationOrder) {
    // The fade system registers itself; whatever the order the program's files start in, the
    // collected list follows the declaration order of the classes.
    const auto collected = Names(InvokeOnAppLaunch::Collect());
    // Also ensures that the filtered lists below are not both empty, since two empty lists would
    // compare equal and prove nothing.
    EXPECT_NE(std::find(collected.begin(), collected.end(), "FadeGameManager"), collected.end());
    // The collected list may hold names that the table lacks, and the reverse, so both are cut
    // down to the names they share. known keeps the collected order and expected the table order;
    // they are equal exactly when the shared names come in the same order.
    std::vector<std::string> table = Names(GameTable);
    std::vector<std::string> known;
    for (const auto& name : collected)
        if (std::find(table.begin(), table.end(), name) != table.end()) known.push_back(name);
    std::vector<std::string> expected;
    for (const auto& name : table)
        if (std::find(known.begin(), known.end(), name) != known.end()) expected.push_back(name);
    EXPECT_EQ(known, expected);
}

struct SpacedNameCase {
    const char* className;
    const char* spaced;
};

TEST_F(CorvexCoreTest, BehaviourNamesGetABlankBeforeEveryInnerCapital) {
    // The leading capital gets no blank, and a run of capitals is split like the rest, so
    // UIManager becomes "U I Manager".
    const SpacedNameCase cases[] = {
        {"FadeGameManagerBehaviour", "Fade Game Manager Behaviour"},
        {"Timer", "Timer"},
        {"PubSubManagerBehaviour", "Pub Sub Manager Behaviour"},
        {"UIManager", "U I Manager"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorvexCore::SpacedName(c.className), c.spaced);
}

TEST_F(CorvexCoreTest, ManagerBehavioursLiveUnderThePersistentHolder) {
    using FadeBehaviour = Corvex::Scripts::Systems::FadeGameSystem::FadeGameManagerBehaviour;
    auto* behaviour = CorvexCore::InitializeManagerBehaviour<FadeBehaviour>();
    Engine::GameObject* object = behaviour->GetGameObject();
    EXPECT_EQ(object->Name(), "Fade Game Manager Behaviour");
    Engine::GameObject* holder = object->ParentObject();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), CorvexCore::ManagersBehavioursParentName);

    // The scene can be empty: what matters is that a single-mode load replaces what was loaded
    // before, which an ordinary root object would not outlive.
    Engine::SceneManager::Register("First", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneAsync("First", Engine::LoadSceneMode::Single);
    RunFrames(2);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("First"), nullptr);
    EXPECT_EQ(object->ParentObject(), holder) << "the holder survives a single-mode load";
}

// The counter is static because the hook is a static function with no instance to hold state; its
// value carries over from one test to the next.
struct CountingHook {
    static inline int runs = 0;
    static void Run() { ++runs; }
};
CORVEX_AFTER_FIRST_SCENE_LOAD(CountingHook, Run);

TEST_F(CorvexCoreTest, StartUpRunsTheInitialisersAndTheLoadHooksOnceAfterTheFirstScene) {
    CaptureLog();
    // An earlier test may already have raised the counter by loading a scene.
    CountingHook::runs = 0;
    CorvexCore::Initialize({.logStartup = true});
    CorvexCore::Initialize({.logStartup = true}); // a second call does nothing
    EXPECT_TRUE(LogContains("Start-up: FadeGameManager"));
    // LogContains cannot tell one line from two, so the exact line is counted to show that the
    // second Initialize had no effect.
    EXPECT_EQ(std::count_if(logLines_.begin(), logLines_.end(),
                            [](const LogLine& l) { return l.text == "Start-up: FadeGameManager"; }),
              1);
    EXPECT_EQ(CountingHook::runs, 0);

    // The check inside the builder pins the order: while the first scene is still being built, the
    // hook must not have run.
    Engine::SceneManager::Register("First", [](Engine::Scene&) { EXPECT_EQ(CountingHook::runs, 0); });
    Engine::SceneManager::Register("Second", [](Engine::Scene&) {});
    Engine::SceneManager::LoadSceneAsync("First", Engine::LoadSceneMode::Single);
    RunFrames(1);
    EXPECT_EQ(CountingHook::runs, 1);
    Engine::SceneManager::LoadSceneAsync("Second");
    RunFrames(1);
    // Still 1: a later scene load does not run the hooks again.
    EXPECT_EQ(CountingHook::runs, 1);
    const auto hooks = AfterFirstSceneLoad::Names();
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "GameDataManager.LoadData"), hooks.end());
}

} // namespace
