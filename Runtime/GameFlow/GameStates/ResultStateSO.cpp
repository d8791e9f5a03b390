/*
 * Does the listening and loading for both result states, which add only their own Clone. The menu
 * state is required, so a loaded state has somewhere to go.
 */
#include "Runtime/GameFlow/GameStates/ResultStateSO.h"

namespace Tarvio::GameFlow {

void ResultStateSO::OnEnter() {
    GameStateSO::OnEnter();
    if (exitGameOver) exitGameOver->Register(this, &ResultStateSO::OnExitState);
}

void ResultStateSO::OnExit() {
    if (exitGameOver) exitGameOver->Unregister(this, &ResultStateSO::OnExitState);
}

void ResultStateSO::Load(const Engine::AssetReader& reader) {
    GameStateSO::Load(reader);
    RequireRef(reader, "exitGameOver", exitGameOver);
    RequireRef(reader, "menuState", menuState);
}

} // namespace Tarvio::GameFlow
