/*
 * Reads the current level on each enable and passes its values to the three HUD controllers, with
 * fallbacks when there is none.
 */
#include "Runtime/UI/Hud/LevelVisualInformationController.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

namespace Tarvio::UI {

void LevelVisualInformationController::OnEnable() {
    // Overwritten on each enable, so a value set in the wiring beforehand does not last.
    wiring.currentLevelInformation = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
    // Without a level (a HUD shown outside a race) the counters still start sensibly.
    const float timeLimit =
        wiring.currentLevelInformation ? wiring.currentLevelInformation->maximumTimeToCompleteLevel : 0.f;
    // The fallback makes the lap counter read 1/1.
    const int laps =
        wiring.currentLevelInformation ? wiring.currentLevelInformation->FinishCrossesCount() : 1;
    wiring.progressVisualController->Initialize(timeLimit);
    wiring.levelVisualController->Show(GameFlow::GameDataManager::CurrentLevel());
    wiring.loopsVisualController->Initialize(laps);
}

} // namespace Tarvio::UI
