// The HUD's lap counter, "lap/laps": starts at lap 1 and moves on with each finish-line
// crossing (the channel's value is the lap now starting), pulsing its icon.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"

namespace Tarvio::UI {

class LevelLoopsVisualController : public Engine::Component {
public:
    void Initialize(int laps);
    void OnCrossedFinishLine(int lap);

    struct Wiring {
        Engine::UI::Text* loopsCounterText = nullptr;
        Engine::UI::RectTransform* loopsImageRect = nullptr;
        SOArchitecture::Channels::IntChannelSO* crossedFinishLineChannel = nullptr;
    };
    Wiring wiring;

private:
    void ShowLap(int lap);
    int laps_ = 1;
};

} // namespace Tarvio::UI
