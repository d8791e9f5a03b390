/*
 * Routes three application notifications into two function pointers that OfflineManager fills in
 * after creating the component. Until then they are empty functions, so an early notification does
 * nothing.
 */
#include "Runtime/Framework/Offline/OfflineManagerBehaviour.h"

#include "Engine/Platform/Application.h"

namespace Corvex::Scripts::Systems::Offline {

void OfflineManagerBehaviour::Awake() {
    ListenWhileAlive(&Engine::Application::FocusChanged, &OfflineManagerBehaviour::OnApplicationFocus);
    ListenWhileAlive(&Engine::Application::PauseChanged, &OfflineManagerBehaviour::OnApplicationPause);
    ListenWhileAlive(&Engine::Application::Quitting, &OfflineManagerBehaviour::OnApplicationQuit);
}

void OfflineManagerBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        wiring.returnToOnlineAction();
    else
        wiring.goToOfflineAction();
}

// The flag has the opposite sense to the focus one: true means leaving.
void OfflineManagerBehaviour::OnApplicationPause(bool paused) {
    if (paused)
        wiring.goToOfflineAction();
    else
        wiring.returnToOnlineAction();
}

// The time saved here is what the next launch measures from.
void OfflineManagerBehaviour::OnApplicationQuit() {
    wiring.goToOfflineAction();
}

} // namespace Corvex::Scripts::Systems::Offline
