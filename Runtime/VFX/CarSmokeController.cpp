/*
 * Movement and rotation reports both feed ActivateSmoke, which spawns a puff and closes a gate
 * that WaitForSpawn reopens. The drift test uses the speed from the latest OnCarMoved, so that
 * call should come first in each update.
 */
#include "Runtime/VFX/CarSmokeController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/VFX/VFXContainerSo.h"

namespace Tarvio::VFX {

void CarSmokeController::Initialize(float maxAvailableSpeed, float minDriftSpeedSmoke, float minDriftAngle) {
    maxAvailableSmokeSpeed_ = maxAvailableSpeed;
    minDriftSmokeSpeed_ = minDriftSpeedSmoke;
    minDriftSmokeAngle_ = minDriftAngle;
    ListenWhileAlive(wiring.playerTouchAccelerationChannel, &CarSmokeController::OnPlayerTouchAcceleration);
}

void CarSmokeController::OnCarMoved(float movementSpeed) {
    lastMovementSpeed_ = movementSpeed;
    if (movementSpeed <= maxAvailableSmokeSpeed_ && accelerationState_) ActivateSmoke();
}

void CarSmokeController::OnCarRotated(float rotationAngle) {
    if (lastMovementSpeed_ >= minDriftSmokeSpeed_ && rotationAngle >= minDriftSmokeAngle_) ActivateSmoke();
}

void CarSmokeController::ActivateSmoke() {
    if (!canActivateSmoke_) return;
    // Closed before the template is looked up, so the wait applies even when nothing spawns.
    canActivateSmoke_ = false;
    Engine::ObjectTemplate prefab = wiring.vfxContainer->GetVFXPrefab(CustomVFXType::CarSmokeParticle);
    std::vector<Engine::Weak<Engine::GameObject>> puff;
    if (prefab) {
        for (auto* point : wiring.smokeSpawnPoints)
            if (point)
                if (auto* instance = prefab.Instantiate(point->GetTransform())) puff.emplace_back(instance);
    }
    StopRoutine(waitForSpawnRoutine_);
    waitForSpawnRoutine_ = StartRoutine(WaitForSpawn(std::move(puff)));
}

Engine::Routine CarSmokeController::WaitForSpawn(std::vector<Engine::Weak<Engine::GameObject>> puff) {
    float elapsed = 0.f;
    while (elapsed < SpawnDelayValue) {
        elapsed += Engine::Time::DeltaTime();
        // With 0.125 s frames the puff is detached at 0.25 s; the sum reaches 0.5 on the fourth
        // pass and the gate opens a frame later. Weak references skip puffs already gone.
        if (elapsed >= ThrowSmokeDelay)
            for (auto& weak : puff)
                if (auto* instance = weak.Get()) instance->GetTransform()->SetParent(nullptr, true);
        co_await Engine::NextFrame{};
    }
    canActivateSmoke_ = true;
}

void CarSmokeController::ToDefaultState() {
    StopRoutine(waitForSpawnRoutine_);
    waitForSpawnRoutine_ = {};
    // The stopped routine can no longer reopen the gate, so without this line smoke would stay
    // blocked.
    canActivateSmoke_ = true;
}

} // namespace Tarvio::VFX
