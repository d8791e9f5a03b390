// The offline service's object under the managers holder: turns the window's focus, pause and
// quit notifications into departures and returns. Losing focus, minimising and quitting all
// count as leaving; a platform that reports one departure twice (focus and pause) runs it twice.
#pragma once

#include "Engine/Core/Component.h"

namespace Corvex::Scripts::Systems::Offline {

class OfflineManagerBehaviour : public Engine::Component {
public:
    void Awake() override;

    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    struct Wiring {
        void (*goToOfflineAction)() = [] {};
        void (*returnToOnlineAction)() = [] {};
    };
    Wiring wiring;
};

} // namespace Corvex::Scripts::Systems::Offline
