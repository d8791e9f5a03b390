// The result screens' time labels. Each time its screen is shown it first shows the placeholder
// ("--:--"), then asks the race timer for the end times and shows its own: the race time or
// the best time of the level.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Timing/LevelEndTimeDataUnit.h"

#include <string>

namespace Tarvio::UI {

// The time shown in a result label: "mm:ss", or "--:--" for a negative time (none yet).
std::string ResultTime(float seconds);
// The text of the string-table `key` ("TIME: {time}") with that time.
std::string ResultTimeText(const char* key, float seconds);

class CurrentTimeTextController : public Engine::Component {
public:
    void OnEnable() override;
    void UpdateText(Race::LevelEndTimeDataUnit data);

    struct Wiring {
        Engine::UI::Text* currentTimeText = nullptr;
        Race::Channels::SendLevelEndTimeDataChannelSo* sendTimeInformationChannel = nullptr;
    };
    Wiring wiring;
};

class BestTimeTextController : public Engine::Component {
public:
    void OnEnable() override;
    void UpdateText(Race::LevelEndTimeDataUnit data);

    struct Wiring {
        Engine::UI::Text* bestTimeText = nullptr;
        Race::Channels::SendLevelEndTimeDataChannelSo* sendTimeInformationChannel = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
