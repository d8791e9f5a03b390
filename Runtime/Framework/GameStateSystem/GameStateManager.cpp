/*
 * Holds one static state and announces each change through an event.
 */
#include "Runtime/Framework/GameStateSystem/GameStateManager.h"

#include "Engine/Core/StateRegistry.h"

namespace Corvex::Scripts::Systems::GameStateSystem {

void GameStateManager::SetCurrentState(GameState state) {
    if (state == currentState_) return;
    // Stored before the event, so a subscriber that reads CurrentState() already sees the new
    // state.
    currentState_ = state;
    onGameStateChange.Invoke(state);
}

// Assigns the state directly instead of through SetCurrentState, so no subscriber hears of the
// return to None.
void GameStateManager::Reset() {
    currentState_ = GameState::None;
    onGameStateChange.Clear();
}

} // namespace Corvex::Scripts::Systems::GameStateSystem

namespace {
const Engine::StateRegistration Registered{
    Engine::StateScope::GameFlow, 750, "Corvex::Scripts::Systems::GameStateSystem::GameStateManager",
    &Corvex::Scripts::Systems::GameStateSystem::GameStateManager::Reset};
} // namespace
