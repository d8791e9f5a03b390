// A button whose click raises a channel: the pre-game screen's start control raises show
// gameplay.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/BaseChannelSO.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::UI {

class ChannelButton : public Engine::Component {
public:
    void Awake() override;
    void OnClick();

    struct Wiring {
        Buttons::Button* button = nullptr;
        SOArchitecture::BaseChannelSO* channel = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
