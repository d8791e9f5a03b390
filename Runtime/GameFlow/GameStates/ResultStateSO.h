// What the win and game-over states share: the result screen stays until its exit channel is
// raised, then the flow returns to the menu state.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"
#include "Runtime/GameFlow/GameStates/GameStateSO.h"

namespace Tarvio::GameFlow {

class ResultStateSO : public GameStateSO {
public:
    void OnEnter() override;
    void OnExit() override;

    void OnExitState() { ExitState(menuState); }

    // "exitGameOver" and "menuState" (required).
    void Load(const Engine::AssetReader& reader) override;

    // Any channel may be plugged in.
    SOArchitecture::BaseChannelSO* exitGameOver = nullptr;
    OutStateSO* menuState = nullptr;

protected:
    ResultStateSO() = default;
    ResultStateSO(const ResultStateSO&) = default;
};

} // namespace Tarvio::GameFlow
