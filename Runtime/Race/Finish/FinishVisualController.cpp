#include "Runtime/Race/Finish/FinishVisualController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/Text.h"
#include "Runtime/Race/Finish/FinishLineController.h"
#include "Runtime/Race/Finish/MiniFinishAnimationController.h"
#include "Runtime/VFX/VFXContainerSo.h"

namespace Tarvio::Race {

using VFX::CustomVFXType;

void FinishVisualController::InitializeFinishVisual(FinishLineController* finishLine, int loops,
                                                    int startLoopNumber) {
    finishLineController = finishLine;
    loopsCount = loops;
    UpdateVisualInformation(startLoopNumber);
    Engine::ObjectTemplate gateConfetti = vfxContainer
                                              ? vfxContainer->GetVFXPrefab(CustomVFXType::FinishMiniConfetti)
                                              : Engine::ObjectTemplate{};
    for (auto* gate : miniFinishAnimationControllers)
        if (gate) gate->Initialize(this, gateConfetti);
}

void FinishVisualController::UpdateVisualInformation(int lap) {
    cachedCurrentLoopsCount = lap;
    if (lap > loopsCount) {
        Engine::ObjectTemplate confetti = vfxContainer
                                              ? vfxContainer->GetVFXPrefab(CustomVFXType::FinishConfetti)
                                              : Engine::ObjectTemplate{};
        if (confetti)
            for (auto* point : finishConfettiPoints)
                if (point) confetti.Instantiate(point);
    } else {
        loopsText = std::to_string(lap) + "/" + std::to_string(loopsCount);
        if (loopsLabel) loopsLabel->SetText(loopsText);
    }
    if (!finishGfxTransform) return;
    Engine::TweenRunner::KillAll(finishGfxTransform);
    finishGfxTransform->SetLocalScale(Engine::Vector3::One());
    Engine::DOPunchScale(*finishGfxTransform, {0.f, 0.15f, 0.15f}, 0.5f, 1, 1.f)
        .SetEase(Engine::Ease::OutQuad);
}

bool FinishVisualController::IsLastLoop(int deltaLoop) const {
    return deltaLoop + cachedCurrentLoopsCount >= loopsCount && finishLineController &&
           finishLineController->IsGotMinimalProgress();
}

} // namespace Tarvio::Race
