// The music, sound and ghost switches of the settings controls: each shows and flips its saved
// setting, which the audio (or the ghost car) follows.
#pragma once

#include "Runtime/UI/Buttons/DualStateButton.h"

namespace Tarvio::UI::Buttons {

class SettingsMusicButton : public DualStateButton {
public:
    void SetActivationState(bool isActiveNow) override;

protected:
    bool SavedState() const override;
};

class SettingsSoundsButton : public DualStateButton {
public:
    void SetActivationState(bool isActiveNow) override;

protected:
    bool SavedState() const override;
};

class SettingsGhostButton : public DualStateButton {
public:
    void SetActivationState(bool isActiveNow) override;

protected:
    bool SavedState() const override;
};

} // namespace Tarvio::UI::Buttons
