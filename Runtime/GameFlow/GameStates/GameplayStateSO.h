// The race. Entering it starts the race; the leave-gameplay channel ends it, and its status picks
// the next state from the authored pairs (win, game over, ...).
#pragma once

#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/GameStates/GameStateSO.h"

#include <utility>
#include <vector>

namespace Tarvio::GameFlow {

class GameplayStateSO : public GameStateSO {
public:
    using LeaveState = std::pair<LeaveGameplayStatus, OutStateSO*>;

    void OnEnter() override;
    void OnExit() override;
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<GameplayStateSO>(*this); }

    // Records the state paired with `status`. A status without a pair is logged and changes
    // nothing: the race stays current rather than the game running into an empty state.
    void OnExitGameplay(LeaveGameplayStatus status);
    // The state paired with `status`, or null.
    OutStateSO* LeaveStateFor(LeaveGameplayStatus status) const;

    // "exitGameplay" (required), "startRace" (optional), "leaveStates": [{"status": 0, "state":
    // name}, ...].
    void Load(const Engine::AssetReader& reader) override;

    Channels::LeaveGameplayChannelSo* exitGameplay = nullptr;
    SOArchitecture::Channels::VoidChannelSO* startRace = nullptr;
    std::vector<LeaveState> leaveStates;
};

} // namespace Tarvio::GameFlow
