#include "Runtime/Framework/Offline/OfflineManagerBehaviour.h"

#include "Engine/Platform/Application.h"

namespace Corvex::Scripts::Systems::Offline {

void OfflineManagerBehaviour::Awake() {
    Engine::Application::FocusChanged.Add({this, &OfflineManagerBehaviour::OnApplicationFocus});
    Engine::Application::PauseChanged.Add({this, &OfflineManagerBehaviour::OnApplicationPause});
    Engine::Application::Quitting.Add({this, &OfflineManagerBehaviour::OnApplicationQuit});
}

void OfflineManagerBehaviour::OnDestroy() {
    Engine::Application::FocusChanged.Remove({this, &OfflineManagerBehaviour::OnApplicationFocus});
    Engine::Application::PauseChanged.Remove({this, &OfflineManagerBehaviour::OnApplicationPause});
    Engine::Application::Quitting.Remove({this, &OfflineManagerBehaviour::OnApplicationQuit});
}

void OfflineManagerBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        wiring.returnToOnlineAction();
    else
        wiring.goToOfflineAction();
}

void OfflineManagerBehaviour::OnApplicationPause(bool paused) {
    if (paused)
        wiring.goToOfflineAction();
    else
        wiring.returnToOnlineAction();
}

void OfflineManagerBehaviour::OnApplicationQuit() {
    wiring.goToOfflineAction();
}

} // namespace Corvex::Scripts::Systems::Offline
