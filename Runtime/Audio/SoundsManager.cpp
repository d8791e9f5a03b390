/*
 * Combines two independent flags, the player's setting and whether the current state is listed,
 * into one mixer volume. Each handler updates its own flag and calls Apply, which works out the
 * result from both, so the order of events does not matter.
 */
#include "Runtime/Audio/SoundsManager.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Log.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

#include <algorithm>

namespace Tarvio::Runtime::Systems::Audio {

using GameDataManager = Tarvio::GameFlow::GameDataManager;
using SOArchitecture::StateMachine::StateMachineRunner;
using SOArchitecture::StateMachine::StateSO;

void SoundsManager::Awake() {
    soundsOn_ = GameDataManager::IsActiveSounds();
    Apply();
    ListenWhileAlive(&GameDataManager::soundsAvailableStatusChanged, &SoundsManager::OnSoundsSettingChanged);
    // The default state is not announced, so until the first change stateAllows_ keeps its initial
    // true and the setting alone decides.
    ListenWhileAlive(&StateMachineRunner::StateChanged, &SoundsManager::OnStateChanged);
}

void SoundsManager::OnSoundsSettingChanged(bool isActive) {
    soundsOn_ = isActive;
    Apply();
}

void SoundsManager::OnStateChanged(StateSO*, StateSO* to) {
    // Compared by pointer, so the list must hold the authored states that the event carries; an
    // empty list mutes at the first change.
    stateAllows_ = std::find(wiring.availableSoundStates.begin(), wiring.availableSoundStates.end(), to) !=
                   wiring.availableSoundStates.end();
    Apply();
}

void SoundsManager::Apply() {
    const bool audible = soundsOn_ && stateAllows_;
    if (!wiring.soundsMixer->SetFloat(SoundsVolumeParamName,
                                      audible ? wiring.playDbVolume : wiring.muteDbVolume))
        Engine::Log::Warning(
            std::string("the sounds mixer has no \"") + SoundsVolumeParamName + "\" parameter", this);
}

} // namespace Tarvio::Runtime::Systems::Audio
