/*
 * Writes the two result time labels, both formatted by ResultTimeText. On enabling, each
 * controller shows a placeholder and then raises a request with its own UpdateText as the reply
 * handler, from which it picks one of the two times in the data.
 */
#include "Runtime/UI/Screens/ResultTimeTexts.h"

#include "Runtime/Race/Timing/TimeManagementHelper.h"

namespace Tarvio::UI {

namespace {
// Both times are negative, which ResultTimeText turns into dashes.
const Race::LevelEndTimeDataUnit kPlaceholder{-10.f, -10.f};
}

std::string ResultTimeText(const char* label, float seconds) {
    if (seconds < 0.f) return std::string(label) + ": --:--";
    // The cast drops the fraction: 75.9 seconds is formatted as 75, not 76.
    return std::string(label) + ": " +
           Race::TimeManagementHelper::ConvertSecondsToTimeFormat(static_cast<int>(seconds));
}

void CurrentTimeTextController::OnEnable() {
    // Goes first so that a reply given during the raise is not overwritten, and the dashes stay if
    // no reply comes.
    UpdateText(kPlaceholder);
    if (wiring.sendTimeInformationChannel)
        wiring.sendTimeInformationChannel->Raise({this, &CurrentTimeTextController::UpdateText});
}

void CurrentTimeTextController::UpdateText(Race::LevelEndTimeDataUnit data) {
    if (wiring.currentTimeText)
        wiring.currentTimeText->SetText(ResultTimeText("TIME", data.TimeSinceLevelStart()));
}

void BestTimeTextController::OnEnable() {
    UpdateText(kPlaceholder);
    if (wiring.sendTimeInformationChannel)
        wiring.sendTimeInformationChannel->Raise({this, &BestTimeTextController::UpdateText});
}

void BestTimeTextController::UpdateText(Race::LevelEndTimeDataUnit data) {
    if (wiring.bestTimeText) wiring.bestTimeText->SetText(ResultTimeText("BEST", data.BestLevelTime()));
}

} // namespace Tarvio::UI
