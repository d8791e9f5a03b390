// The start screen with the level loaded behind it. Entering it loads the race scenes afresh
// (the levels manager swaps the location, then the gameplay scene is reloaded); show gameplay
// leads to the race, open garage to the garage.
#pragma once

#include "Runtime/GameFlow/Channels/EnteredPreGameStateChannel.h"
#include "Runtime/GameFlow/GameStates/GameStateSO.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"
#include "Runtime/GameFlow/Scenes/SceneSO.h"

namespace Tarvio::GameFlow {

class PreGameStateSO : public GameStateSO {
public:
    void OnEnter() override;
    void OnExit() override;
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<PreGameStateSO>(*this); }

    // Once the race scenes are loaded; asked before, when they are.
    void StartRace();
    // Also unloads the gameplay scene.
    void OpenGarage();

    // "gameplayScene", "showGameplay", "loadChannel", "raceState" (required); "openGarage" with
    // "garageState", "enteredStateChannel" (optional).
    void Load(const Engine::AssetReader& reader) override;

    SceneSO* gameplayScene = nullptr;
    SOArchitecture::Channels::VoidChannelSO* showGameplay = nullptr;
    SOArchitecture::Channels::VoidChannelSO* openGarage = nullptr;
    SceneLoadChannelSO* loadChannel = nullptr;
    Channels::EnteredPreGameStateChannel* enteredStateChannel = nullptr;
    GameStateSO* raceState = nullptr;
    GameStateSO* garageState = nullptr;

private:
    bool raceScenesLoaded_ = false;
    bool startAsked_ = false;
    // Counts visits of the screen, so a load finishing after the screen was left does nothing.
    unsigned entries_ = 0;
};

} // namespace Tarvio::GameFlow
