// Anything that moves in the race and can tell how fast it goes within its speed range.
#pragma once

namespace Tarvio::Cars {

class IMovementParticipant {
public:
    virtual ~IMovementParticipant() = default;
    virtual float GetMovementSpeedPercent() = 0;
};

} // namespace Tarvio::Cars
