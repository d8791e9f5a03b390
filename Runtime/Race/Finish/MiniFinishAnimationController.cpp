/*
 * Passes a tagged collider's entry into the gate's trigger on to the gate's controller, which
 * spawns its confetti only when the visual controller reports a late enough lap.
 */
#include "Runtime/Race/Finish/MiniFinishAnimationController.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Race/Finish/FinishVisualController.h"

namespace Tarvio::Race {

void MiniFinishAnimationController::Initialize(FinishVisualController* visualController,
                                               Engine::ObjectTemplate prefab) {
    finishVisualController_ = visualController;
    vfxPrefab_ = std::move(prefab);
}

void MiniFinishAnimationController::HandleInteractionDetected() {
    // Until Initialize has run the pointer is null and the gate stays quiet. A deltaLoops of 0
    // limits the confetti to the last lap.
    if (!finishVisualController_ || !finishVisualController_->IsLastLoop(wiring.deltaLoops)) return;
    if (!vfxPrefab_) return;
    for (auto* point : wiring.animationPoints)
        if (point) vfxPrefab_.Instantiate(point);
}

void MiniFinishPhysicsInteraction::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject()->CompareTag(InteractionTag)) return;
    wiring.miniFinishController->HandleInteractionDetected();
}

} // namespace Tarvio::Race
