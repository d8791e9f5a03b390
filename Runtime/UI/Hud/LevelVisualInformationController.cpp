#include "Runtime/UI/Hud/LevelVisualInformationController.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

namespace Tarvio::UI {

void LevelVisualInformationController::OnEnable() {
    currentLevelInformation = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
    // Without a level (a HUD shown outside a race) the counters still start sensibly.
    const float timeLimit =
        currentLevelInformation ? currentLevelInformation->maximumTimeToCompleteLevel : 0.f;
    const int laps = currentLevelInformation ? currentLevelInformation->FinishCrossesCount() : 1;
    if (progressVisualController) progressVisualController->Initialize(timeLimit);
    if (levelVisualController) levelVisualController->Show(GameFlow::GameDataManager::CurrentLevel());
    if (loopsVisualController) loopsVisualController->Initialize(laps);
}

} // namespace Tarvio::UI
