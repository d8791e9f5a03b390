#include "Runtime/UI/Screens/PreGameStateVisualController.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::UI {

void PreGameStateVisualController::OnEnable() {
    if (levelVisualController) levelVisualController->Show(GameFlow::GameDataManager::CurrentLevel());
    if (screenFadeChannelSO) screenFadeChannelSO->ShowScreen();
}

} // namespace Tarvio::UI
