// Tyre smoke: a puff at each rear spawn point when the car pulls away under throttle or drifts
// fast, at most one puff every half second; each puff rides with the car briefly, then is left
// behind in the world (the smoke template removes itself).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace SOArchitecture::Channels {
class BoolChannel;
}

namespace Tarvio::VFX {

class VFXContainerSo;

class CarSmokeController : public Engine::Component {
public:
    static constexpr float SpawnDelayValue = 0.5f;
    static constexpr float ThrowSmokeDelay = 0.2f;

    void Initialize(float maxAvailableSpeed, float minDriftSpeedSmoke, float minDriftSmokeAngle);
    void OnCarMoved(float movementSpeed);
    void OnCarRotated(float rotationAngle);
    void ActivateSmoke();
    void ToDefaultState();
    void OnPlayerTouchAcceleration(bool accelerate) { accelerationState_ = accelerate; }

    bool CanActivateSmoke() const { return canActivateSmoke_; }

    void OnDisable() override { ToDefaultState(); }

    struct Wiring {
        VFXContainerSo* vfxContainer = nullptr;
        std::vector<Engine::GameObject*> smokeSpawnPoints;
        SOArchitecture::Channels::BoolChannel* playerTouchAccelerationChannel = nullptr;
    };
    Wiring wiring;

private:
    Engine::Routine WaitForSpawn(std::vector<Engine::Weak<Engine::GameObject>> puff);

    float maxAvailableSmokeSpeed_ = 0.f;
    float minDriftSmokeSpeed_ = 0.f;
    float minDriftSmokeAngle_ = 0.f;
    float lastMovementSpeed_ = 0.f;
    bool accelerationState_ = false;
    bool canActivateSmoke_ = true;
    Engine::RoutineHandle waitForSpawnRoutine_;
};

} // namespace Tarvio::VFX
