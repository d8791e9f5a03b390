// The HUD's race clock and progress bar: time left as mm:ss from the timer's channel and the
// bar's value from the race-progress channel, heard while the HUD is enabled.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"

namespace Tarvio::Race {
class LevelTimeDataUnit;
}

namespace Tarvio::UI {

class LevelProgressVisualController : public Engine::Component {
public:
    // Resets the bar, shows the level's whole time and starts listening.
    void Initialize(float maximumTimeToCompleteLevel);
    void ShowTimeLeft(float seconds);
    void OnTimeInformation(Race::LevelTimeDataUnit* time);
    void OnProgress(float value);

    struct Wiring {
        Engine::UI::Slider* progressSlider = nullptr;
        Engine::UI::Text* timeLeftText = nullptr;
        Race::Channels::SendTimeInformationChannelSo* sendTimeInformationChannel = nullptr;
        SOArchitecture::Channels::FloatChannelSO* sendProgressChannel = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
