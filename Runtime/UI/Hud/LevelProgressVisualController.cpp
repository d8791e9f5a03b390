/*
 * Feeds the race clock and the progress bar from two channels. Initialize sets the starting values
 * and then registers, and after that each message updates its own widget. Any missing widget or
 * channel is skipped.
 */
#include "Runtime/UI/Hud/LevelProgressVisualController.h"

#include "Runtime/Race/Timing/LevelTimeDataUnit.h"
#include "Runtime/Race/Timing/TimeManagementHelper.h"

namespace Tarvio::UI {

void LevelProgressVisualController::Initialize(float maximumTimeToCompleteLevel) {
    if (wiring.progressSlider) {
        // The bar runs from 0 to 1, so progress values are shown as fractions of the race.
        wiring.progressSlider->SetMaxValue(1.f);
        // Resets the bar without telling the slider's listeners.
        wiring.progressSlider->SetValueWithoutNotify(0.f);
    }
    ShowTimeLeft(maximumTimeToCompleteLevel);
    if (wiring.sendTimeInformationChannel)
        wiring.sendTimeInformationChannel->Register(this, &LevelProgressVisualController::OnTimeInformation);
    if (wiring.sendProgressChannel)
        wiring.sendProgressChannel->Register(this, &LevelProgressVisualController::OnProgress);
}

void LevelProgressVisualController::ShowTimeLeft(float seconds) {
    // The cast drops the fraction, so 59.9 seconds shows as 59.
    if (wiring.timeLeftText)
        wiring.timeLeftText->SetText(
            Race::TimeManagementHelper::ConvertSecondsToTimeFormat(static_cast<int>(seconds)));
}

void LevelProgressVisualController::OnTimeInformation(Race::LevelTimeDataUnit* time) {
    if (time) ShowTimeLeft(time->TimeLeft);
}

void LevelProgressVisualController::OnProgress(float value) {
    if (wiring.progressSlider) wiring.progressSlider->SetValue(value);
}

// Listening ends here but starts in Initialize, so enabling this component again is not enough:
// Initialize has to be called once more.
void LevelProgressVisualController::OnDisable() {
    if (wiring.sendTimeInformationChannel)
        wiring.sendTimeInformationChannel->Unregister(this,
                                                      &LevelProgressVisualController::OnTimeInformation);
    if (wiring.sendProgressChannel)
        wiring.sendProgressChannel->Unregister(this, &LevelProgressVisualController::OnProgress);
}

} // namespace Tarvio::UI
