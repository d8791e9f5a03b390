// The garage: its scene is loaded while it is current and unloaded when it is left; exit garage
// leads back to the exit state (pre-game).
#pragma once

#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/GameFlow/GameStates/GameStateSO.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"
#include "Runtime/GameFlow/Scenes/SceneSO.h"

namespace Tarvio::GameFlow {

class GarageStateSO : public GameStateSO {
public:
    void OnEnter() override;
    void OnExit() override;
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<GarageStateSO>(*this); }

    void ExitGarage() { ExitState(exitState); }

    // "garageScene", "exitGarage", "loadChannel", "exitState" (required).
    void Load(const Engine::AssetReader& reader) override;

    SceneSO* garageScene = nullptr;
    SOArchitecture::Channels::VoidChannelSO* exitGarage = nullptr;
    SceneLoadChannelSO* loadChannel = nullptr;
    GameStateSO* exitState = nullptr;
};

} // namespace Tarvio::GameFlow
