/*
 * Connects three toggles to their saved settings: SavedState reads the value at creation, and
 * SetActivationState writes it on a change.
 */
#include "Runtime/UI/Buttons/SettingsAudioButtons.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::UI::Buttons {

using GameFlow::GameDataManager;

void SettingsMusicButton::SetActivationState(bool isActiveNow) {
    // The base call records the new state as well as showing it; without it the next click would
    // ask for this same value again instead of flipping back.
    DualStateButton::SetActivationState(isActiveNow);
    GameDataManager::SetIsActiveMusic(isActiveNow);
}

bool SettingsMusicButton::SavedState() const {
    return GameDataManager::IsActiveMusic();
}

void SettingsSoundsButton::SetActivationState(bool isActiveNow) {
    DualStateButton::SetActivationState(isActiveNow);
    GameDataManager::SetIsActiveSounds(isActiveNow);
}

bool SettingsSoundsButton::SavedState() const {
    return GameDataManager::IsActiveSounds();
}

void SettingsGhostButton::SetActivationState(bool isActiveNow) {
    DualStateButton::SetActivationState(isActiveNow);
    GameDataManager::SetIsActiveGhost(isActiveNow);
}

bool SettingsGhostButton::SavedState() const {
    return GameDataManager::IsActiveGhost();
}

} // namespace Tarvio::UI::Buttons
