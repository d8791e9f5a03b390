/*
 * On enabling, passes the current level number to the level display and then asks the fade channel
 * to show the screen.
 */
#include "Runtime/UI/Screens/PreGameStateVisualController.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::UI {

void PreGameStateVisualController::OnEnable() {
    // Filled in before the uncovering starts, so the player does not see an old level.
    if (wiring.levelVisualController)
        wiring.levelVisualController->Show(GameFlow::GameDataManager::CurrentLevel());
    if (wiring.screenFadeChannelSO) wiring.screenFadeChannelSO->ShowScreen();
}

} // namespace Tarvio::UI
