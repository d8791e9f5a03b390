/*
 * On enable, the current level goes on display before the fade channel is asked to uncover the
 * screen.
 */
#include "Runtime/UI/Screens/PreGameStateVisualController.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::UI {

void PreGameStateVisualController::OnEnable() {
    wiring.levelVisualController->Show(GameFlow::GameDataManager::CurrentLevel());
    wiring.screenFadeChannelSO->ShowScreen();
}

} // namespace Tarvio::UI
