// Sets the race HUD up each time it is enabled: the current level's time limit and progress
// bar, its number, and the lap counter at lap 1.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Hud/CurrentLevelVisualController.h"
#include "Runtime/UI/Hud/LevelLoopsVisualController.h"
#include "Runtime/UI/Hud/LevelProgressVisualController.h"

namespace Tarvio::GameFlow {
class GameFlowLevelSo;
}

namespace Tarvio::UI {

class LevelVisualInformationController : public Engine::Component {
public:
    void OnEnable() override;

    struct Wiring {
        LevelProgressVisualController* progressVisualController = nullptr;
        CurrentLevelVisualController* levelVisualController = nullptr;
        LevelLoopsVisualController* loopsVisualController = nullptr;
        Engine::Optional<GameFlow::GameFlowLevelSo*> currentLevelInformation = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
