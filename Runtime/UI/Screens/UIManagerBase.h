// The framework's screen switcher: one screen per framework game state, only the current
// state's screen active. A state without a screen leaves the screens as they are.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Framework/GameStateSystem/GameStateManager.h"

#include <map>

namespace Tarvio::UI {

class UIScreen : public Engine::Component {
public:
    using GameState = Corvex::Scripts::Systems::GameStateSystem::GameState;
    GameState state = GameState::None;
    GameState State() const { return state; }
};

class UIManagerBase : public Engine::Component {
public:
    using GameState = Corvex::Scripts::Systems::GameStateSystem::GameState;
    std::map<GameState, UIScreen*> Screens;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);
};

} // namespace Tarvio::UI
