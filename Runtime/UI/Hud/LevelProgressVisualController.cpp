#include "Runtime/UI/Hud/LevelProgressVisualController.h"

#include "Runtime/Race/Timing/LevelTimeDataUnit.h"
#include "Runtime/Race/Timing/TimeManagementHelper.h"

namespace Tarvio::UI {

void LevelProgressVisualController::Initialize(float maximumTimeToCompleteLevel) {
    if (progressSlider) {
        progressSlider->SetMaxValue(1.f);
        progressSlider->SetValueWithoutNotify(0.f);
    }
    ShowTimeLeft(maximumTimeToCompleteLevel);
    if (sendTimeInformationChannel)
        sendTimeInformationChannel->Register(this, &LevelProgressVisualController::OnTimeInformation);
    if (sendProgressChannel) sendProgressChannel->Register(this, &LevelProgressVisualController::OnProgress);
}

void LevelProgressVisualController::ShowTimeLeft(float seconds) {
    if (timeLeftText)
        timeLeftText->SetText(
            Race::TimeManagementHelper::ConvertSecondsToTimeFormat(static_cast<int>(seconds)));
}

void LevelProgressVisualController::OnTimeInformation(Race::LevelTimeDataUnit* time) {
    if (time) ShowTimeLeft(time->TimeLeft);
}

void LevelProgressVisualController::OnProgress(float value) {
    if (progressSlider) progressSlider->SetValue(value);
}

void LevelProgressVisualController::OnDisable() {
    if (sendTimeInformationChannel)
        sendTimeInformationChannel->Unregister(this, &LevelProgressVisualController::OnTimeInformation);
    if (sendProgressChannel)
        sendProgressChannel->Unregister(this, &LevelProgressVisualController::OnProgress);
}

} // namespace Tarvio::UI
