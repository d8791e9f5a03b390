// The base of the game's flow states: entering one shows its view; the concrete states register
// on the channels that end them and, when one is raised, only record the outcome, so the switch
// happens at the state machine's next step.
#pragma once

#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Architecture/StateMachine/OutStateSO.h"

namespace Tarvio::GameFlow {

class GameStateSO : public SOArchitecture::StateMachine::OutStateSO {
public:
    // Clears the done flag and shows the state's view, if it has one.
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}

    // "showView": channel name (may be absent).
    void Load(const Engine::AssetReader& reader) override;

    SOArchitecture::Channels::VoidChannelSO* showView = nullptr;

protected:
    GameStateSO() = default;
    GameStateSO(const GameStateSO&) = default;

    // A field the state cannot work without; names the file and the field.
    template <class A> static void RequireRef(const Engine::AssetReader& reader, const char* field, A*& out);
};

} // namespace Tarvio::GameFlow

#include "Engine/Core/AssetReader.h"

namespace Tarvio::GameFlow {

template <class A>
void GameStateSO::RequireRef(const Engine::AssetReader& reader, const char* field, A*& out) {
    if (!reader.Has(field)) reader.Fail(field, "is missing");
    reader.Ref(field, out);
    if (!out) reader.Fail(field, "must name an asset");
}

} // namespace Tarvio::GameFlow
