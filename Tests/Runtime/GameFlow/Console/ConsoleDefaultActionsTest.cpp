// The debug console's own actions and variables: the level clamped, published and saved; the
// currency set; the reset that deletes the save; and the backquote key that opens the console.
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Runtime/Framework/Input/InputManager.h"
#include "Runtime/Framework/PubSub/LevelSetEvent.h"
#include "Runtime/Framework/PubSub/PubSubManager.h"
#include "Runtime/GameFlow/Console/ConsoleDefaultActionsAndVariables.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Tests/Support/EngineFixture.h"

#include <utility>
#include <vector>

using namespace Corvex::Scripts::Systems;
using Engine::Services::DebugConsole;

namespace {

// Drives the debug console the way a user would, by changing its variables, running its action and
// pressing its key, then checks the game systems behind it. A typed value passes through the
// console's handler to the game data or the currency, and the tests read it back from there.
// InputManager and the console actions are initialised in each test, and PubSubManager comes
// before them where a level event is listened for.
class ConsoleDefaultActionsTest : public Testing::EngineFixture {};

struct LevelHeard {
    std::vector<int> levels;
    // Keeps the levels in the order they arrive, repeats included.
    void On(const LevelSetEvent& e) { levels.push_back(e.Level); }
};

TEST_F(ConsoleDefaultActionsTest, TheConsoleLevelIsClampedToOnePublishedAndSaved) {
    PubSubManager::Initialize();
    InputManager::Initialize();
    ConsoleDefaultActionsAndVariables::Initialize();
    LevelHeard heard;
    PubSubManager::RegisterListener<LevelSetEvent>(
        Engine::Delegate<void(const LevelSetEvent&)>(&heard, &LevelHeard::On));
    // The lists are compared in order, so the order of registration matters too.
    EXPECT_EQ(DebugConsole::VariableNames(), (std::vector<std::string>{"Money Amount", "Level"}));
    EXPECT_EQ(DebugConsole::IntVariable("Level"), 0);
    using Tarvio::GameFlow::GameDataManager;
    const char* key = Tarvio::GameFlow::GameDataConstants::CurrentLevelKey;
    // 0 and -4 are both raised to 1, while 7 is in range and passes unchanged.
    for (const auto& [typed, level] : std::vector<std::pair<int, int>>{{0, 1}, {-4, 1}, {7, 7}}) {
        SCOPED_TRACE(typed);
        DebugConsole::ChangeIntVariable("Level", typed);
        EXPECT_EQ(DebugConsole::IntVariable("Level"), level);
        EXPECT_EQ(GameDataManager::CurrentLevel(), level);
        // The default of -1 matches no expected level, so a missing key fails.
        EXPECT_EQ(Engine::SaveStore::Main().GetInt(key, -1), level);
        EXPECT_EQ(heard.levels.back(), level);
    }
    // Three changes give three events although the first two both end at level 1: an unchanged
    // level is still published.
    EXPECT_EQ(heard.levels.size(), 3u);
}

TEST_F(ConsoleDefaultActionsTest, TheMoneyAmountSetsTheCurrencyAndTheResetDeletesTheSave) {
    InputManager::Initialize();
    ConsoleDefaultActionsAndVariables::Initialize();
    DebugConsole::ChangeIntVariable("Money Amount", 250);
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), 250.f);

    // A key the game does not use, to show that the reset empties the whole store and not just
    // known entries.
    Engine::SaveStore::Main().SetInt("Anything", 3);
    ASSERT_EQ(DebugConsole::ActionNames(), (std::vector<std::string>{"Reset Game (Restart Required)"}));
    EXPECT_TRUE(DebugConsole::RunAction("Reset Game (Restart Required)"));
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey("Anything"));
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(ConsoleDefaultActionsTest, TheBackquoteKeyOpensAndClosesTheConsole) {
    InputManager::Initialize();
    ConsoleDefaultActionsAndVariables::Initialize();
    for (bool expected : {true, false}) {
        // Press and release each get their own input frame and a run of the game. The state is
        // checked after the release, so letting the key go must not toggle the console a second
        // time.
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(Engine::Key::Backquote, true);
        RunFrames(1);
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(Engine::Key::Backquote, false);
        RunFrames(1);
        EXPECT_EQ(DebugConsole::IsOpen(), expected);
    }
}

} // namespace
