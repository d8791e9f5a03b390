// The HUD's drift points total: "0" when shown, then each total the race's drift points raise.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"

namespace Tarvio::UI {

class DriftPointsDisplay : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDriftPoints(int total);

    struct Wiring {
        Engine::UI::Text* driftPointsText = nullptr;
        SOArchitecture::Channels::IntChannelSO* driftPointsChannel = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
