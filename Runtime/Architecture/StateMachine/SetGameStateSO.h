// The raise-events action: on entering its state it raises each of its channels, in list order,
// with the parameterless Raise.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateActionSO.h"

#include <vector>

namespace SOArchitecture::StateMachine {

class SetGameStateSO : public StateActionSO {
public:
    void OnEnter() override;
    // "channels": list of channel asset names.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<BaseChannelSO*> channels;
};

} // namespace SOArchitecture::StateMachine
