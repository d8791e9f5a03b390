// The sting at the end of a race: a fanfare for a win, a low tone for a loss, played once through
// the framework's effects service (so the sounds switch silences them).
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

namespace Engine {
class AudioClip;
}
namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}

namespace Tarvio::Runtime::Systems::Audio {

class RaceEndSounds : public Engine::Component {
public:
    struct Wiring {
        Tarvio::GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplayChannel = nullptr;
        const Engine::AudioClip* winClip = nullptr;
        const Engine::AudioClip* loseClip = nullptr;
        float volume = 0.8f;
    };
    Wiring wiring;

    void OnEnable() override;

private:
    void OnLeaveGameplay(Tarvio::GameFlow::LeaveGameplayStatus status);
};

} // namespace Tarvio::Runtime::Systems::Audio
