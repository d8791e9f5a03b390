// Ends the race with a status; the gameplay state picks its next state by it. A race is decided
// once: after the first win or loss of a race the gameplay state opened, every further raise
// until the next race opens (the car crossing the finish behind the time-out panel, a crash after
// the win) is dropped, so no listener records a second result for the same race. Outside a race
// (nothing opened one) every raise goes through.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/GameFlow/GameStates/LeaveGameplayStatus.h"

namespace Tarvio::GameFlow::Channels {

class LeaveGameplayChannelSo : public SOArchitecture::BaseValueChannel<LeaveGameplayStatus> {
public:
    using Base = SOArchitecture::BaseValueChannel<LeaveGameplayStatus>;

    // A new race begins: its first raise decides it.
    void OpenRace() { race_ = Race::Open; }
    // True once the open race has been decided, until the next one opens.
    bool RaceDecided() const { return race_ == Race::Decided; }

    void Raise() override { Raise(debugValue_); }
    void Raise(LeaveGameplayStatus status) {
        if (race_ == Race::Decided) return;
        if (race_ == Race::Open &&
            (status == LeaveGameplayStatus::Win || status == LeaveGameplayStatus::Lose))
            race_ = Race::Decided;
        Base::Raise(status);
    }

private:
    enum class Race { None, Open, Decided };
    Race race_ = Race::None;
};

} // namespace Tarvio::GameFlow::Channels
