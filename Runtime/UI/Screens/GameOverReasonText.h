// The game-over screen's reason line: "TIME'S UP" when the race clock ran out, "OFF THE ROAD"
// otherwise (the car flew off). It follows the clock through the race and writes the line when
// the race is lost; it sits outside the screen it writes on, which is inactive while hidden.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

namespace Engine::UI {
class Text;
}

namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}

namespace Tarvio::Race {
class LevelTimeDataUnit;
namespace Channels {
class SendTimeInformationChannelSo;
}
} // namespace Tarvio::Race

namespace Tarvio::UI {

class GameOverReasonText : public Engine::Component {
public:
    // String-table keys of the two reasons.
    static constexpr const char* OffTheRoad = "lose.off_the_road";
    static constexpr const char* TimesUp = "lose.times_up";

    struct Wiring {
        Engine::UI::Text* text = nullptr;
        Race::Channels::SendTimeInformationChannelSo* timeInformation = nullptr;
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplay = nullptr;
    };
    Wiring wiring;

    void OnTimeInformation(Race::LevelTimeDataUnit* unit);
    void OnLeaveGameplay(GameFlow::LeaveGameplayStatus status);

    void Awake() override;

private:
    // Of the race now run, as the clock last told it; a race never timed has time to spare.
    float timeLeft_ = 1.f;
};

} // namespace Tarvio::UI
