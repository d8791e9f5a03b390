#include "Runtime/GameFlow/GameStates/PreGameStateSO.h"

namespace Tarvio::GameFlow {

void PreGameStateSO::OnEnter() {
    GameStateSO::OnEnter();
    if (showGameplay) showGameplay->Register(this, &PreGameStateSO::StartRace);
    if (openGarage) openGarage->Register(this, &PreGameStateSO::OpenGarage);
    // Location first (the levels manager listens here), then the gameplay scene; the loader
    // reloads a scene that is still loaded, so every entry gives fresh race scenes.
    if (enteredStateChannel) enteredStateChannel->Raise();
    // The start screen takes a tap at once; a tap before the race scenes are in starts the race
    // as soon as they are. Without a loader to carry the request out, they are taken as in.
    startAsked_ = false;
    raceScenesLoaded_ = !loadChannel || !gameplayScene || loadChannel->OnLoad.Empty();
    if (loadChannel && gameplayScene)
        loadChannel->Load(SceneLoadData::For(gameplayScene, true, [this, entry = ++entries_] {
            if (entry != entries_) return; // loaded for an earlier visit of the screen
            raceScenesLoaded_ = true;
            if (startAsked_) StartRace();
        }));
}

void PreGameStateSO::OnExit() {
    ++entries_;
    if (showGameplay) showGameplay->Unregister(this, &PreGameStateSO::StartRace);
    if (openGarage) openGarage->Unregister(this, &PreGameStateSO::OpenGarage);
}

void PreGameStateSO::StartRace() {
    if (!raceScenesLoaded_) {
        startAsked_ = true;
        return;
    }
    ExitState(raceState);
}

void PreGameStateSO::OpenGarage() {
    ExitState(garageState);
    // The unload belongs here and not in OnExit, which also runs on the way to the race and would
    // take its scene away.
    if (loadChannel && gameplayScene) loadChannel->Unload(SceneLoadData::For(gameplayScene));
}

void PreGameStateSO::Load(const Engine::AssetReader& reader) {
    GameStateSO::Load(reader);
    RequireRef(reader, "gameplayScene", gameplayScene);
    RequireRef(reader, "showGameplay", showGameplay);
    RequireRef(reader, "loadChannel", loadChannel);
    RequireRef(reader, "raceState", raceState);
    reader.Ref("openGarage", openGarage);
    reader.Ref("garageState", garageState);
    // Without a garage state, opening the garage would record a null next state.
    if (openGarage && !garageState) reader.Fail("garageState", "is needed when \"openGarage\" is set");
    reader.Ref("enteredStateChannel", enteredStateChannel);
}

} // namespace Tarvio::GameFlow
