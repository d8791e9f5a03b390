// A stand-in for a screen's main control until the real screens exist: while its game state is
// current, a tap anywhere on the screen raises its channel (start the race, leave a result
// screen). On the win screen it first advances the level number, as the next button does.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/BaseChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"

namespace Tarvio::GameFlow {

class TapControl : public Engine::Component {
public:
    void Update() override;

    SOArchitecture::BaseChannelSO* _channel = nullptr;
    SOArchitecture::StateMachine::StateSO* _activeState = nullptr;
    bool _advanceLevel = false;
};

} // namespace Tarvio::GameFlow
