/*
 * Turns result times into text for two controllers that work alike: each writes a placeholder on
 * enable, then raises the time channel with its own UpdateText as the reply callback. One shows
 * the time since the level started, the other the best time, both from the same data type.
 */
#include "Runtime/UI/Screens/ResultTimeTexts.h"

#include "Engine/Core/Localization.h"
#include "Runtime/Race/Timing/TimeManagementHelper.h"

namespace Tarvio::UI {

namespace {
// Negative on purpose: ResultTime turns any value below zero into dashes.
const Race::LevelEndTimeDataUnit Placeholder{-10.f, -10.f};
constexpr const char* TimeKey = "result.time";
constexpr const char* BestKey = "result.best";
} // namespace

std::string ResultTime(float seconds) {
    if (seconds < 0.f) return "--:--";
    // The cast drops the fraction, so 59.9 is formatted as 59 seconds.
    return Race::TimeManagementHelper::ConvertSecondsToTimeFormat(static_cast<int>(seconds));
}

std::string ResultTimeText(const char* key, float seconds) {
    return Engine::Localization::Format(key, {{"time", ResultTime(seconds)}});
}

void CurrentTimeTextController::OnEnable() {
    // Replaces the previous race's time until the reply comes.
    UpdateText(Placeholder);
    wiring.sendTimeInformationChannel->Raise({this, &CurrentTimeTextController::UpdateText});
}

void CurrentTimeTextController::UpdateText(Race::LevelEndTimeDataUnit data) {
    wiring.currentTimeText->SetTextKey(TimeKey, {{"time", ResultTime(data.TimeSinceLevelStart())}});
}

void BestTimeTextController::OnEnable() {
    UpdateText(Placeholder);
    wiring.sendTimeInformationChannel->Raise({this, &BestTimeTextController::UpdateText});
}

void BestTimeTextController::UpdateText(Race::LevelEndTimeDataUnit data) {
    wiring.bestTimeText->SetTextKey(BestKey, {{"time", ResultTime(data.BestLevelTime())}});
}

} // namespace Tarvio::UI
