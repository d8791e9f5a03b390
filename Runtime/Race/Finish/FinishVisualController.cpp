/*
 * Turns a lap number into what the finish arch shows: the counter text while laps remain, confetti
 * once the number has passed the total, and a scale punch in either case. InitializeFinishVisual
 * has to run first, because it sets the lap total and the finish line that the later calls read.
 */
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
    finishLineController_ = finishLine;
    loopsCount_ = loops;
    UpdateVisualInformation(startLoopNumber);
    Engine::ObjectTemplate gateConfetti =
        wiring.vfxContainer->GetVFXPrefab(CustomVFXType::FinishMiniConfetti);
    for (auto* gate : wiring.miniFinishAnimationControllers)
        if (gate) gate->Initialize(this, gateConfetti);
}

void FinishVisualController::UpdateVisualInformation(int lap) {
    cachedCurrentLoopsCount_ = lap;
    // With a total of 3, lap 3 writes "3/3", while lap 4 fires the confetti and leaves "3/3" on
    // the label.
    if (lap > loopsCount_) {
        Engine::ObjectTemplate confetti = wiring.vfxContainer->GetVFXPrefab(CustomVFXType::FinishConfetti);
        if (confetti)
            for (auto* point : wiring.finishConfettiPoints)
                if (point) confetti.Instantiate(point);
    } else {
        loopsText_ = std::to_string(lap) + "/" + std::to_string(loopsCount_);
        if (wiring.loopsLabel) wiring.loopsLabel->SetText(loopsText_);
    }
    // A punch still running is stopped and the scale reset, so that the new punch does not start
    // from a half-stretched arch.
    Engine::TweenRunner::KillAll(wiring.finishGfxTransform);
    wiring.finishGfxTransform->SetLocalScale(Engine::Vector3::One());
    Engine::DOPunchScale(*wiring.finishGfxTransform, {0.f, 0.15f, 0.15f}, 0.5f, 1, 1.f)
        .SetEase(Engine::Ease::OutQuad);
}

bool FinishVisualController::IsLastLoop(int deltaLoop) const {
    // With 3 laps and a deltaLoop of 1 this holds from lap 2 on, since 1 + 2 >= 3.
    return deltaLoop + cachedCurrentLoopsCount_ >= loopsCount_ && finishLineController_ &&
           finishLineController_->IsGotMinimalProgress();
}

} // namespace Tarvio::Race
