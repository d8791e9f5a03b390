#include "Runtime/GameFlow/GameStates/GarageStateSO.h"

namespace Tarvio::GameFlow {

void GarageStateSO::OnEnter() {
    GameStateSO::OnEnter();
    if (_exitGarage) _exitGarage->Register(this, &GarageStateSO::ExitGarage);
    if (_loadChannel && _garageScene) _loadChannel->Load(SceneLoadData::For(_garageScene, true));
}

void GarageStateSO::OnExit() {
    if (_exitGarage) _exitGarage->Unregister(this, &GarageStateSO::ExitGarage);
    if (_loadChannel && _garageScene) _loadChannel->Unload(SceneLoadData::For(_garageScene));
}

void GarageStateSO::Load(const Engine::AssetReader& reader) {
    GameStateSO::Load(reader);
    RequireRef(reader, "garageScene", _garageScene);
    RequireRef(reader, "exitGarage", _exitGarage);
    RequireRef(reader, "loadChannel", _loadChannel);
    RequireRef(reader, "exitState", _exitState);
}

} // namespace Tarvio::GameFlow
