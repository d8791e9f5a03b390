/*
 * Runs the race state's exchange with its channels. Entry opens the race on the leave channel and
 * listens there; a raised status is looked up in leaveStates and the paired state handed to
 * ExitState. Leaving the state ends the listening.
 */
#include "Runtime/GameFlow/GameStates/GameplayStateSO.h"

#include "Engine/Core/Log.h"

#include <string>

namespace Tarvio::GameFlow {

void GameplayStateSO::OnEnter() {
    GameStateSO::OnEnter();
    if (exitGameplay) {
        exitGameplay->OpenRace();
        exitGameplay->Register(this, &GameplayStateSO::OnExitGameplay);
    }
    // Raised last, so a leave raised in answer to the start already finds this state registered.
    if (startRace) startRace->Raise();
}

void GameplayStateSO::OnExit() {
    if (exitGameplay) exitGameplay->Unregister(this, &GameplayStateSO::OnExitGameplay);
}

GameplayStateSO::OutStateSO* GameplayStateSO::LeaveStateFor(LeaveGameplayStatus status) const {
    // The first match wins, so a second pair with the same status is never reached.
    for (const LeaveState& pair : leaveStates)
        if (pair.first == status) return pair.second;
    return nullptr;
}

void GameplayStateSO::OnExitGameplay(LeaveGameplayStatus status) {
    OutStateSO* next = LeaveStateFor(status);
    // With no pair for Quit, for example, the log names status 3 and ExitState is not called.
    if (!next) {
        Engine::Log::Error("GameplayStateSO '" + Name() + "': no state is paired with leave status " +
                               std::to_string(static_cast<int>(status)),
                           this);
        return;
    }
    ExitState(next);
}

void GameplayStateSO::Load(const Engine::AssetReader& reader) {
    GameStateSO::Load(reader);
    RequireRef(reader, "exitGameplay", exitGameplay);
    reader.Ref("startRace", startRace);
    std::vector<LeaveState> pairs;
    const size_t count = reader.Count("leaveStates");
    for (size_t i = 0; i < count; ++i) {
        const Engine::AssetReader element = reader.Element("leaveStates", i);
        LeaveState pair{LeaveGameplayStatus::Win, nullptr};
        element.ReadRequired("status", pair.first);
        RequireRef(element, "state", pair.second);
        pairs.push_back(pair);
    }
    // Pairs are gathered in a local list and replace the old one whole, so loading again does not
    // append duplicates. An empty list is accepted.
    leaveStates = std::move(pairs);
}

} // namespace Tarvio::GameFlow
