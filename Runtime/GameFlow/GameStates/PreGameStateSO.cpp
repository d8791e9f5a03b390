#include "Runtime/GameFlow/GameStates/PreGameStateSO.h"

namespace Tarvio::GameFlow {

void PreGameStateSO::OnEnter() {
    GameStateSO::OnEnter();
    if (_showGameplay) _showGameplay->Register(this, &PreGameStateSO::StartRace);
    if (_openGarage) _openGarage->Register(this, &PreGameStateSO::OpenGarage);
    // Location first (the levels manager listens here), then the gameplay scene; the loader
    // reloads a scene that is still loaded, so every entry gives fresh race scenes.
    if (_enteredStateChannel) _enteredStateChannel->Raise();
    if (_loadChannel && _gameplayScene) _loadChannel->Load(SceneLoadData::For(_gameplayScene, true));
}

void PreGameStateSO::OnExit() {
    if (_showGameplay) _showGameplay->Unregister(this, &PreGameStateSO::StartRace);
    if (_openGarage) _openGarage->Unregister(this, &PreGameStateSO::OpenGarage);
}

void PreGameStateSO::StartRace() {
    ExitState(_raceState);
}

void PreGameStateSO::OpenGarage() {
    ExitState(_garageState);
    if (_loadChannel && _gameplayScene) _loadChannel->Unload(SceneLoadData::For(_gameplayScene));
}

void PreGameStateSO::Load(const Engine::AssetReader& reader) {
    GameStateSO::Load(reader);
    RequireRef(reader, "gameplayScene", _gameplayScene);
    RequireRef(reader, "showGameplay", _showGameplay);
    RequireRef(reader, "loadChannel", _loadChannel);
    RequireRef(reader, "raceState", _raceState);
    reader.Ref("openGarage", _openGarage);
    reader.Ref("garageState", _garageState);
    if (_openGarage && !_garageState) reader.Fail("garageState", "is needed when \"openGarage\" is set");
    reader.Ref("enteredStateChannel", _enteredStateChannel);
}

} // namespace Tarvio::GameFlow
