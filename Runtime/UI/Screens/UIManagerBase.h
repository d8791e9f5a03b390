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
    struct Wiring {
        GameState state = GameState::None;
    };
    Wiring wiring;
    GameState State() const { return wiring.state; }
};

class UIManagerBase : public Engine::Component {
public:
    using GameState = Corvex::Scripts::Systems::GameStateSystem::GameState;
    struct Wiring {
        std::map<GameState, UIScreen*> screens;
    };
    Wiring wiring;

    void Awake() override;

private:
    void OnGameStateChanged(GameState state);
};

} // namespace Tarvio::UI
