// Makes every sound effect audible or silent through the mixer's "SoundsVolume" parameter: from
// the player's sounds setting, and from the game state (effects play only in the listed states).
// Each event decides alone; the latest wins.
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
    void OnDestroy() override;

private:
    void OnSoundsSettingChanged(bool isActive);
    void OnStateChanged(SOArchitecture::StateMachine::StateSO* from,
                        SOArchitecture::StateMachine::StateSO* to);
    void SetAudible(bool audible);
};

} // namespace Tarvio::Runtime::Systems::Audio
