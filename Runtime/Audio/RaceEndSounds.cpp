/*
 * Turns the status raised on leaving gameplay into at most one clip: Win and Lose each play their
 * own at the shared volume, and other statuses play nothing.
 */
#include "Runtime/Audio/RaceEndSounds.h"

#include "Runtime/Framework/Audio/FrameworkAudio.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"

namespace Tarvio::Runtime::Systems::Audio {

using Tarvio::GameFlow::LeaveGameplayStatus;

void RaceEndSounds::OnEnable() {
    // Bound to the enabled time, so a status raised while disabled plays nothing.
    ListenWhileEnabled(wiring.leaveGameplayChannel, &RaceEndSounds::OnLeaveGameplay);
}

void RaceEndSounds::OnLeaveGameplay(LeaveGameplayStatus status) {
    // Leaving to the menu or quitting is the player's choice: no sting.
    if (status == LeaveGameplayStatus::Win)
        Corvex::Scripts::Systems::AudioManager::PlaySfx(wiring.winClip, wiring.volume);
    if (status == LeaveGameplayStatus::Lose)
        Corvex::Scripts::Systems::AudioManager::PlaySfx(wiring.loseClip, wiring.volume);
}

} // namespace Tarvio::Runtime::Systems::Audio
