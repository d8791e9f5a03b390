/*
 * Ties the garage scene and the exit listener to the state's turn: OnEnter registers and requests
 * the load, OnExit undoes both.
 */
#include "Runtime/GameFlow/GameStates/GarageStateSO.h"

namespace Tarvio::GameFlow {

void GarageStateSO::OnEnter() {
    GameStateSO::OnEnter();
    if (exitGarage) exitGarage->Register(this, &GarageStateSO::ExitGarage);
    if (loadChannel && garageScene) loadChannel->Load(SceneLoadData::For(garageScene, true));
}

void GarageStateSO::OnExit() {
    // Without this, a later raise of the channel would record an exit on a state that is no longer
    // current.
    if (exitGarage) exitGarage->Unregister(this, &GarageStateSO::ExitGarage);
    if (loadChannel && garageScene) loadChannel->Unload(SceneLoadData::For(garageScene));
}

void GarageStateSO::Load(const Engine::AssetReader& reader) {
    GameStateSO::Load(reader);
    RequireRef(reader, "garageScene", garageScene);
    RequireRef(reader, "exitGarage", exitGarage);
    RequireRef(reader, "loadChannel", loadChannel);
    RequireRef(reader, "exitState", exitState);
}

} // namespace Tarvio::GameFlow
