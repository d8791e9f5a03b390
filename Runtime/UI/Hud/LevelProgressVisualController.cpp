/*
 * Drives the race clock and progress bar from two channels. Initialize fills both before it
 * subscribes, so they hold starting values until the first message.
 */
#include "Runtime/UI/Hud/LevelProgressVisualController.h"

#include "Runtime/Race/Timing/LevelTimeDataUnit.h"
#include "Runtime/Race/Timing/TimeManagementHelper.h"

namespace Tarvio::UI {

void LevelProgressVisualController::Initialize(float maximumTimeToCompleteLevel) {
    // Progress is therefore expected as a fraction from 0 to 1.
    wiring.progressSlider->SetMaxValue(1.f);
    // Resets the bar without telling the slider's listeners.
    wiring.progressSlider->SetValueWithoutNotify(0.f);
    ShowTimeLeft(maximumTimeToCompleteLevel);
    ListenWhileEnabled(wiring.sendTimeInformationChannel, &LevelProgressVisualController::OnTimeInformation);
    ListenWhileEnabled(wiring.sendProgressChannel, &LevelProgressVisualController::OnProgress);
}

void LevelProgressVisualController::ShowTimeLeft(float seconds) {
    // The cast drops the fraction: 59.9 seconds shows as 59.
    wiring.timeLeftText->SetText(
        Race::TimeManagementHelper::ConvertSecondsToTimeFormat(static_cast<int>(seconds)));
}

void LevelProgressVisualController::OnTimeInformation(Race::LevelTimeDataUnit* time) {
    if (time) ShowTimeLeft(time->TimeLeft);
}

void LevelProgressVisualController::OnProgress(float value) {
    wiring.progressSlider->SetValue(value);
}

} // namespace Tarvio::UI
