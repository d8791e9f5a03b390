#include "Runtime/VFX/CarSmokeController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/VFX/VFXContainerSo.h"

namespace Tarvio::VFX {

void CarSmokeController::Initialize(float maxAvailableSpeed, float minDriftSpeedSmoke, float minDriftAngle) {
    maxAvailableSmokeSpeed = maxAvailableSpeed;
    minDriftSmokeSpeed = minDriftSpeedSmoke;
    minDriftSmokeAngle = minDriftAngle;
    if (playerTouchAccelerationChannel)
        playerTouchAccelerationChannel->Register(this, &CarSmokeController::OnPlayerTouchAcceleration);
}

void CarSmokeController::OnDestroy() {
    if (playerTouchAccelerationChannel)
        playerTouchAccelerationChannel->Unregister(this, &CarSmokeController::OnPlayerTouchAcceleration);
}

void CarSmokeController::OnCarMoved(float movementSpeed) {
    lastMovementSpeed = movementSpeed;
    if (movementSpeed <= maxAvailableSmokeSpeed && accelerationState) ActivateSmoke();
}

void CarSmokeController::OnCarRotated(float rotationAngle) {
    if (lastMovementSpeed >= minDriftSmokeSpeed && rotationAngle >= minDriftSmokeAngle) ActivateSmoke();
}

void CarSmokeController::ActivateSmoke() {
    if (!canActivateSmoke) return;
    canActivateSmoke = false;
    Engine::ObjectTemplate prefab =
        vfxContainer ? vfxContainer->GetVFXPrefab(CustomVFXType::CarSmokeParticle) : Engine::ObjectTemplate{};
    std::vector<Engine::Weak<Engine::GameObject>> puff;
    if (prefab) {
        for (auto* point : smokeSpawnPoints)
            if (point)
                if (auto* instance = prefab.Instantiate(point->GetTransform())) puff.emplace_back(instance);
    }
    StopRoutine(waitForSpawnRoutine);
    waitForSpawnRoutine = StartRoutine(WaitForSpawn(std::move(puff)));
}

Engine::Routine CarSmokeController::WaitForSpawn(std::vector<Engine::Weak<Engine::GameObject>> puff) {
    float elapsed = 0.f;
    while (elapsed < SpawnDelayValue) {
        elapsed += Engine::Time::DeltaTime();
        if (elapsed >= ThrowSmokeDelay)
            for (auto& weak : puff)
                if (auto* instance = weak.Get()) instance->GetTransform()->SetParent(nullptr, true);
        co_await Engine::NextFrame{};
    }
    canActivateSmoke = true;
}

void CarSmokeController::ToDefaultState() {
    StopRoutine(waitForSpawnRoutine);
    waitForSpawnRoutine = {};
    canActivateSmoke = true;
}

} // namespace Tarvio::VFX
