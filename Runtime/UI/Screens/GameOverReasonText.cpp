/*
 * Remembers the time left that the clock channel last sent and, when the leave channel reports a
 * loss, picks the reason from it.
 */
#include "Runtime/UI/Screens/GameOverReasonText.h"

#include "Engine/UI/Text.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/Race/Timing/LevelTimeDataUnit.h"

namespace Tarvio::UI {

void GameOverReasonText::Awake() {
    ListenWhileAlive(wiring.timeInformation, &GameOverReasonText::OnTimeInformation);
    ListenWhileAlive(wiring.leaveGameplay, &GameOverReasonText::OnLeaveGameplay);
}

void GameOverReasonText::OnTimeInformation(Race::LevelTimeDataUnit* unit) {
    // A null unit leaves the last known time in place.
    if (unit) timeLeft_ = unit->TimeLeft;
}

void GameOverReasonText::OnLeaveGameplay(GameFlow::LeaveGameplayStatus status) {
    // Exactly zero counts as time up, while 0.01 left gives OffTheRoad. Other statuses write
    // nothing.
    if (status == GameFlow::LeaveGameplayStatus::Lose)
        wiring.text->SetTextKey(timeLeft_ <= 0.f ? TimesUp : OffTheRoad);
    // The next race starts with its full time.
    timeLeft_ = 1.f;
}

} // namespace Tarvio::UI
