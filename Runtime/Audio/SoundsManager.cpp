/*
 * Switches the sounds mixer between two decibel levels. The saved sounds setting is applied on
 * Awake, then setting changes and game state changes each lead to SetAudible, the one place that
 * writes to the mixer. The two subscriptions last from Awake to OnDestroy, so a disabled component
 * still reacts.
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
    // Sets the level at once, so the mixer does not wait for the first event.
    SetAudible(GameDataManager::IsActiveSounds());
    GameDataManager::soundsAvailableStatusChanged.Add({this, &SoundsManager::OnSoundsSettingChanged});
    StateMachineRunner::StateChanged.Add({this, &SoundsManager::OnStateChanged});
}

void SoundsManager::OnDestroy() {
    GameDataManager::soundsAvailableStatusChanged.Remove({this, &SoundsManager::OnSoundsSettingChanged});
    StateMachineRunner::StateChanged.Remove({this, &SoundsManager::OnStateChanged});
}

void SoundsManager::OnSoundsSettingChanged(bool isActive) {
    SetAudible(isActive);
}

// The state being left plays no part. A state missing from the list mutes, so an empty list mutes
// on every change.
void SoundsManager::OnStateChanged(StateSO*, StateSO* to) {
    SetAudible(std::find(wiring.availableSoundStates.begin(), wiring.availableSoundStates.end(), to) !=
               wiring.availableSoundStates.end());
}

void SoundsManager::SetAudible(bool audible) {
    if (!wiring.soundsMixer) return;
    if (!wiring.soundsMixer->SetFloat(SoundsVolumeParamName,
                                      audible ? wiring.playDbVolume : wiring.muteDbVolume))
        Engine::Log::Warning(
            std::string("the sounds mixer has no \"") + SoundsVolumeParamName + "\" parameter", this);
}

} // namespace Tarvio::Runtime::Systems::Audio
