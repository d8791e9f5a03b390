// The framework's coarse game state: a change is stored before subscribers hear it, and setting
// the current value again tells nobody.
#include "Runtime/Framework/GameStateSystem/GameStateManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Corvex::Scripts::Systems::GameStateSystem;

// Subscribes to the state change notification and records, for each call, both the state announced
// and the state the manager holds at that moment. Comparing the two lists shows whether the value
// was stored before the announcement; if it came later, the second list would lag one change
// behind.
class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStateManager::onGameStateChange.Add(
            Engine::Delegate<void(GameState)>(this, &GameStateManagerTest::Heard));
    }
    void Heard(GameState state) {
        heard_.push_back(state);
        storedWhenHeard_.push_back(GameStateManager::CurrentState());
    }
    std::vector<GameState> heard_, storedWhenHeard_;
};

TEST_F(GameStateManagerTest, StartsAtNoneAndAnnouncesOnlyChanges) {
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    // Four calls give two notifications: None over the initial None and the second Menu change
    // nothing.
    GameStateManager::SetCurrentState(GameState::None);
    GameStateManager::SetCurrentState(GameState::Menu);
    GameStateManager::SetCurrentState(GameState::Menu);
    GameStateManager::SetCurrentState(GameState::Game);
    EXPECT_EQ(heard_, (std::vector<GameState>{GameState::Menu, GameState::Game}));
    EXPECT_EQ(storedWhenHeard_, heard_) << "the new value is stored before anyone hears of it";
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
}

TEST_F(GameStateManagerTest, ChangesWithoutSubscribersAreStillStored) {
    // Drops the subscription made in SetUp, so the next change is announced to an empty event.
    GameStateManager::onGameStateChange.Clear();
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
}

} // namespace
