/*
 * Translates the application's focus, pause and quit events into going offline or returning
 * online. Awake subscribes the handlers and OnDestroy removes them. The handlers do not track the
 * current state, so a focus loss followed by a pause calls GoToOfflineAction twice.
 */
#include "Runtime/Services/Offline/OfflineManagerBehaviour.h"

#include "Engine/Core/Application.h"

namespace Corvex::Scripts::Systems::Offline {

void OfflineManagerBehaviour::Awake() {
    Engine::Application::FocusChanged.Add({this, &OfflineManagerBehaviour::OnApplicationFocus});
    Engine::Application::PauseChanged.Add({this, &OfflineManagerBehaviour::OnApplicationPause});
    Engine::Application::Quitting.Add({this, &OfflineManagerBehaviour::OnApplicationQuit});
}

void OfflineManagerBehaviour::OnDestroy() {
    // Each pair matches one added in Awake; one left behind would still point at the destroyed
    // component.
    Engine::Application::FocusChanged.Remove({this, &OfflineManagerBehaviour::OnApplicationFocus});
    Engine::Application::PauseChanged.Remove({this, &OfflineManagerBehaviour::OnApplicationPause});
    Engine::Application::Quitting.Remove({this, &OfflineManagerBehaviour::OnApplicationQuit});
}

void OfflineManagerBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        ReturnToOnlineAction();
    else
        GoToOfflineAction();
}

void OfflineManagerBehaviour::OnApplicationPause(bool paused) {
    // The flag runs opposite to the focus one: true here means leaving.
    if (paused)
        GoToOfflineAction();
    else
        ReturnToOnlineAction();
}

void OfflineManagerBehaviour::OnApplicationQuit() {
    GoToOfflineAction();
}

} // namespace Corvex::Scripts::Systems::Offline
