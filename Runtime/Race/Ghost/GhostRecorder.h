// Records the player's car while it races: its drawn placement at 20 samples a second of the
// race clock, from the race start to the finish. When a win sets a new best time for the level,
// the run is stored as the level's ghost.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Cars/CarSpawnInformation.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"
#include "Runtime/Race/Ghost/GhostRun.h"

namespace Tarvio::Cars {
class Car;
namespace Channels {
class CarChannelSO;
}
} // namespace Tarvio::Cars
namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}

namespace Tarvio::Race {
class TimerManager;
}

namespace Tarvio::Race::Ghost {

// The placement of a car as it is drawn now: its transform and the steer of its front wheels.
GhostSample PlacementOf(const Cars::Car& car, float time);

class GhostRecorder : public Engine::Component {
public:
    struct Wiring {
        TimerManager* timer = nullptr;
        Cars::Channels::CarChannelSO* playerSpawned = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplay = nullptr;
    };
    Wiring wiring;

    void Awake() override;
    void LateUpdate() override;

private:
    void OnPlayerSpawned(Cars::CarSpawnInformation information);
    void OnLeaveGameplay(GameFlow::LeaveGameplayStatus status);

    Engine::Weak<Cars::Car> car_;
    GhostRun run_;
    GhostSample lastDrawn_;
    bool recording_ = false;
    bool finished_ = false;
    int levelIndex_ = 0;
    float bestBefore_ = -1.f;
};

} // namespace Tarvio::Race::Ghost
