// The win screen's drift points: each time it is shown, asks the race's drift points for the
// total of the race just finished and shows it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"

namespace Tarvio::UI {

class PointsTextController : public Engine::Component {
public:
    void OnEnable() override;
    void ShowPoints(int points);

    struct Wiring {
        Engine::UI::Text* pointsText = nullptr;
        Race::Channels::SendDriftPointsChannelSo* sendDriftPointsChannel = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
