// The win screen's Next and the game-over screen's Retry: on a click (Next first moves on to
// the next level) the level-end interstitial is offered, then the screen is covered, and once covered the
// music comes back up, the track switches and the screen's exit channel tells the game flow to go back to
// pre-game. One click per showing counts, so a double tap cannot skip a level.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::Collection {
class SendAddCarCustomizationChecker;
namespace Channels {
class OpenCarCustomizationChannelSo;
}
} // namespace Tarvio::Collection

namespace Tarvio::UI {

class ResultExitController : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override { pressed_ = false; }
    void OnPress();

    struct Wiring {
        Buttons::Button* button = nullptr;
        GameFlow::ScreenFadeChannelSO* screenFadeChannelSO = nullptr;
        SOArchitecture::Channels::VoidChannelSO* exitChannel = nullptr;
        SOArchitecture::Channels::VoidChannelSO* switchTrackChannel = nullptr;
        Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo* switchAudioVolumeChannel = nullptr;
        // The level's points go to the car progression once per showing of the screen.
        Engine::Optional<Collection::SendAddCarCustomizationChecker*> sendAddCarCustomizationChecker =
            nullptr;
        Engine::Optional<Collection::Channels::OpenCarCustomizationChannelSo*> openCarCustomizationChannel =
            nullptr;
    };
    Wiring wiring;

protected:
    // Next moves the level on before anything else.
    virtual void BeforeExit() {}

private:
    void CoverAndLeave();
    bool pressed_ = false;
};

class NextButtonController : public ResultExitController {
protected:
    void BeforeExit() override;
};

class RetryButtonController : public ResultExitController {};

} // namespace Tarvio::UI
