/*
 * Counts laps at the finish line and keeps its visuals up to date. The trigger component passes
 * tagged vehicles to the controller, which accepts a crossing only once enough progress has been
 * made.
 */
#include "Runtime/Race/Finish/FinishLineController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Cars/Control/IVehicleInteractable.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/Race/Finish/FinishVisualController.h"

namespace Tarvio::Race {

void FinishLineController::OnEnable() {
    ListenWhileEnabled(wiring.sendProgressChannel, &FinishLineController::OnProgressChanged);
}

void FinishLineController::Start() {
    if (auto* level = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation())
        loopsCount_ = level->FinishCrossesCount();
    else
        Engine::Log::Warning("Finish line without a current level: counting one lap", this);
    // Comes after the lap count is read from the level, since the visual is given that count here.
    wiring.finishVisualController->InitializeFinishVisual(this, loopsCount_, currentLoopNumber_);
}

void FinishLineController::OnNewCarCrossedFinishLine(Cars::IVehicleInteractable* vehicle) {
    if (!vehicle || !IsGotMinimalProgress()) return;
    vehicle->GotInteractionWith(this);
    // Raised after the vehicle is told, so during that call the lap number is still the old one.
    // The count is shared by all vehicles that cross.
    ++currentLoopNumber_;
    wiring.finishVisualController->UpdateVisualInformation(currentLoopNumber_);
}

void FinishLinePhysicsInteraction::OnTriggerEnter(Engine::Collider& other) {
    // Other colliders are dropped by tag before the component lookup.
    if (!other.GetGameObject()->CompareTag(InteractionTag)) return;
    if (auto* vehicle = other.GetGameObject()->GetComponent<Cars::IVehicleInteractable>())
        wiring.finishLineController->OnNewCarCrossedFinishLine(vehicle);
}

} // namespace Tarvio::Race
