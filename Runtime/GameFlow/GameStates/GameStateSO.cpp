#include "Runtime/GameFlow/GameStates/GameStateSO.h"

namespace Tarvio::GameFlow {

void GameStateSO::OnEnter() {
    OutStateSO::OnEnter();
    if (_showView) _showView->Raise();
}

void GameStateSO::Load(const Engine::AssetReader& reader) {
    reader.Ref("showView", _showView);
}

} // namespace Tarvio::GameFlow
