/*
 * Turns lap numbers from a channel into counter text and an icon pulse, using the lap count given
 * to Initialize.
 */
#include "Runtime/UI/Hud/LevelLoopsVisualController.h"

#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenRunner.h"

#include <string>

namespace Tarvio::UI {

void LevelLoopsVisualController::Initialize(int laps) {
    laps_ = laps;
    ShowLap(1);
    ListenWhileAlive(wiring.crossedFinishLineChannel, &LevelLoopsVisualController::OnCrossedFinishLine);
}

void LevelLoopsVisualController::ShowLap(int lap) {
    wiring.loopsCounterText->SetText(std::to_string(lap) + "/" + std::to_string(laps_));
}

void LevelLoopsVisualController::OnCrossedFinishLine(int lap) {
    ShowLap(lap);
    Engine::Transform& icon = *wiring.loopsImageRect->GetTransform();
    // A pulse still running is stopped and its scale reset, or a quick second crossing would start
    // from a half-grown icon.
    Engine::TweenRunner::KillAll(&icon);
    icon.SetLocalScale(Engine::Vector3::One());
    Engine::Weak<Engine::Transform> alive(&icon);
    // Two yoyo loops of 0.4 s: up to 1.25, then back to 1.
    Engine::DOScale(icon, 1.25f, 0.4f)
        .SetEase(Engine::Ease::InOutCubic)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetLink([alive] { return bool(alive); });
}

} // namespace Tarvio::UI
