// Makes every sound effect audible or silent through the mixer's "SoundsVolume" parameter: effects
// play only while the player's sounds setting is on and the game is in one of the listed states.
// Sounds switched off stay off in every state, the race's engine and skids included.
#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Engine {
class AudioMixer;
}
namespace SOArchitecture::StateMachine {
class StateSO;
}

namespace Tarvio::Runtime::Systems::Audio {

class SoundsManager : public Engine::Component {
public:
    static constexpr const char* SoundsVolumeParamName = "SoundsVolume";

    struct Wiring {
        Engine::AudioMixer* soundsMixer = nullptr;
        std::vector<SOArchitecture::StateMachine::StateSO*> availableSoundStates;
        float playDbVolume = 0.f;
        float muteDbVolume = -80.f;
    };
    Wiring wiring;

    void Awake() override;

private:
    void OnSoundsSettingChanged(bool isActive);
    void OnStateChanged(SOArchitecture::StateMachine::StateSO* from,
                        SOArchitecture::StateMachine::StateSO* to);
    void Apply();

    bool soundsOn_ = true;
    bool stateAllows_ = true;
};

} // namespace Tarvio::Runtime::Systems::Audio
