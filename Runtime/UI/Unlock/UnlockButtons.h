// The choices a full unlock bar offers. Get asks for a rewarded advertisement and, once it is
// watched to the end, gives the player the car and leaves the screen (the win screen moves on
// to the next level). Lose it cannot be undone, so it asks once for confirmation (its caption
// turns into the question and a second press gives the car up): the bar moves on to the next car,
// the card shows that car at its own progress, and the screen's ordinary buttons come back. A
// failed advertisement changes nothing, says so, and lets the player choose again.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Buttons/Button.h"

#include <vector>

namespace SOArchitecture::Channels {
class VoidChannelSO;
}
namespace Engine::UI {
class Text;
}
namespace Tarvio::GameFlow {
class ScreenFadeChannelSO;
}
namespace Tarvio::Runtime::Systems::Audio::Channels {
class SwitchAudioVolumeChannelSo;
}

namespace Tarvio::Collection {

namespace Channels {
class OpenCarCustomizationChannelSo;
}
class CarFillerTemporaryTester;
class SendAddCarCustomizationChecker;
class TweensPlayer;

class GetButton : public Engine::Component {
public:
    struct Wiring {
        UI::Buttons::Button* getButton = nullptr;
        UI::Buttons::Button* looseItButton = nullptr;
        std::vector<TweensPlayer*> tweenPlayersToHide;
        std::vector<TweensPlayer*> tweenPlayersToShow;
        SendAddCarCustomizationChecker* sendAddCarCustomizationChecker = nullptr;
        Engine::Optional<GameFlow::ScreenFadeChannelSO*> screenFadeChannelSO = nullptr;
        Channels::OpenCarCustomizationChannelSo* openCarCustomizationChannel = nullptr;
        Engine::Optional<Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo*>
            switchAudioVolumeChannel = nullptr;
        // The win screen sets the first, the game-over screen the second.
        Engine::Optional<SOArchitecture::Channels::VoidChannelSO*> exitWinChannel = nullptr;
        Engine::Optional<SOArchitecture::Channels::VoidChannelSO*> exitGameOverChannel = nullptr;
        // Says that no advertisement could be shown; hidden until one fails.
        Engine::Optional<Engine::UI::Text*> failureNotice = nullptr;
    } wiring;

    void Awake() override;
    // A new showing offers Get again, also after an earlier showing gave a car up.
    void OnEnable() override;
    void OnClick();
    void ShowWinScreen();

private:
    void OnRewarded(bool rewarded);
    void Leave();
};

class LooseItButton : public Engine::Component {
public:
    struct Wiring {
        UI::Buttons::Button* looseItButton = nullptr;
        UI::Buttons::Button* getButton = nullptr;
        std::vector<TweensPlayer*> tweenPlayersToHide;
        std::vector<TweensPlayer*> tweenPlayersToShow;
        SendAddCarCustomizationChecker* sendAddCarCustomizationChecker = nullptr;
        Channels::OpenCarCustomizationChannelSo* openCarCustomizationChannel = nullptr;
        // The button's caption, which asks for the confirmation.
        Engine::Optional<Engine::UI::Text*> caption = nullptr;
        // Shows the car that follows once this one is given up.
        Engine::Optional<CarFillerTemporaryTester*> carFillerTester = nullptr;
    } wiring;

    void Awake() override;
    void OnEnable() override;
    void OnClick();
    bool AwaitingConfirmation() const { return armed_; }

private:
    bool armed_ = false;
};

} // namespace Tarvio::Collection
