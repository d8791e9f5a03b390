// The framework's coarse game state (menu, pre-game, game, level complete) with a change
// notification. Only the framework's interface manager sets it and listens to it; the game's own
// flow runs on the state machine.
#pragma once

#include "Engine/Core/Event.h"

namespace Corvex::Scripts::Systems::GameStateSystem {

enum class GameState { None = 0, Menu = 1, PreGame = 2, Game = 3, LevelComplete = 4 };

class GameStateManager {
public:
    static GameState CurrentState() { return currentState_; }
    // Stores a different state, then tells every subscriber; the same state again does nothing.
    static void SetCurrentState(GameState state);

    static inline Engine::Event<GameState> onGameStateChange;

    // Back to None with no subscribers (tests).
    static void Reset();

private:
    static inline GameState currentState_ = GameState::None;
};

} // namespace Corvex::Scripts::Systems::GameStateSystem
