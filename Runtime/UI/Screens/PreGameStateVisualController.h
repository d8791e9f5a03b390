// The pre-game screen: shows the level about to be played and uncovers the screen.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Hud/CurrentLevelVisualController.h"

namespace Tarvio::UI {

class PreGameStateVisualController : public Engine::Component {
public:
    void OnEnable() override;

    struct Wiring {
        CurrentLevelVisualController* levelVisualController = nullptr;
        GameFlow::ScreenFadeChannelSO* screenFadeChannelSO = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
