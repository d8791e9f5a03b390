/*
 * Entering the state raises the listed channels one after another, passing over empty entries; an
 * exception from one ends the round.
 */
#include "Runtime/Architecture/StateMachine/SetGameStateSO.h"

#include "Engine/Core/AssetReader.h"

namespace SOArchitecture::StateMachine {

void SetGameStateSO::OnEnter() {
    for (BaseChannelSO* channel : channels)
        if (channel) channel->Raise();
}

void SetGameStateSO::Load(const Engine::AssetReader& reader) {
    reader.RefList("channels", channels);
}

TARVIO_REGISTER_ASSET(SetGameStateSO);

} // namespace SOArchitecture::StateMachine
