/*
 * Collects the child screens into a map by game state, then answers each state change by
 * activating the matching screen.
 */
#include "Runtime/UI/Screens/UIManagerBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Tarvio::UI {

using Corvex::Scripts::Systems::GameStateSystem::GameStateManager;

void UIManagerBase::Awake() {
    for (UIScreen* screen : GetGameObject()->GetComponentsInChildren<UIScreen>(true)) {
        // emplace does not replace an existing key, so a screen already wired for a state wins
        // over one found here.
        if (!wiring.screens.emplace(screen->State(), screen).second)
            Engine::Log::Error("Two screens are keyed by the same game state; the first one is kept", screen);
    }
    ListenWhileAlive(&GameStateManager::onGameStateChange, &UIManagerBase::OnGameStateChanged);
    // Set after the listener is attached, so that the change to Menu can reach OnGameStateChanged.
    GameStateManager::SetCurrentState(GameState::Menu);
}

void UIManagerBase::OnGameStateChanged(GameState state) {
    auto it = wiring.screens.find(state);
    if (it == wiring.screens.end()) return;
    for (auto& [key, screen] : wiring.screens)
        screen->GetGameObject()->SetActive(false);
    it->second->GetGameObject()->SetActive(true);
}

} // namespace Tarvio::UI
