#include "Runtime/Framework/GameStateSystem/GameStateManager.h"

namespace Corvex::Scripts::Systems::GameStateSystem {

void GameStateManager::SetCurrentState(GameState state) {
    if (state == s_currentState) return;
    s_currentState = state;
    onGameStateChange.Invoke(state);
}

void GameStateManager::Reset() {
    s_currentState = GameState::None;
    onGameStateChange.Clear();
}

} // namespace Corvex::Scripts::Systems::GameStateSystem
