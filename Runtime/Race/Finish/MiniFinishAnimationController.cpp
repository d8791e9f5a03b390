#include "Runtime/Race/Finish/MiniFinishAnimationController.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Race/Finish/FinishVisualController.h"

namespace Tarvio::Race {

void MiniFinishAnimationController::Initialize(FinishVisualController* visualController,
                                               Engine::ObjectTemplate prefab) {
    finishVisualController = visualController;
    vfxPrefab = std::move(prefab);
}

void MiniFinishAnimationController::HandleInteractionDetected() {
    if (!finishVisualController || !finishVisualController->IsLastLoop(deltaLoops)) return;
    if (!vfxPrefab) return;
    for (auto* point : animationPoints)
        if (point) vfxPrefab.Instantiate(point);
}

void MiniFinishPhysicsInteraction::OnTriggerEnter(Engine::Collider& other) {
    if (!miniFinishController || !other.GetGameObject()->CompareTag(InteractionTag)) return;
    miniFinishController->HandleInteractionDetected();
}

} // namespace Tarvio::Race
