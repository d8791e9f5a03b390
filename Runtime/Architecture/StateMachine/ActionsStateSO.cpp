#include "Runtime/Architecture/StateMachine/ActionsStateSO.h"

#include "Engine/Core/AssetReader.h"

namespace SOArchitecture::StateMachine {

// An action may be null in a list built in code; authored lists name only loadable actions.
void ActionsStateSO::OnEnter() {
    for (StateActionSO* action : actions)
        if (action) action->OnEnter();
}

void ActionsStateSO::OnUpdate() {
    for (StateActionSO* action : actions)
        if (action) action->OnUpdate();
}

void ActionsStateSO::OnExit() {
    for (StateActionSO* action : actions)
        if (action) action->OnExit();
}

void ActionsStateSO::Load(const Engine::AssetReader& reader) {
    reader.RefList("actions", actions);
}

TARVIO_REGISTER_ASSET(ActionsStateSO);

} // namespace SOArchitecture::StateMachine
