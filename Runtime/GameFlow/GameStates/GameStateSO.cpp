/*
 * Raises a state's optional view channel on entry; without one, that step is skipped.
 */
#include "Runtime/GameFlow/GameStates/GameStateSO.h"

namespace Tarvio::GameFlow {

void GameStateSO::OnEnter() {
    OutStateSO::OnEnter();
    if (showView) showView->Raise();
}

void GameStateSO::Load(const Engine::AssetReader& reader) {
    reader.Ref("showView", showView);
}

} // namespace Tarvio::GameFlow
