/*
 * Keeps the player's currency amount and turns numbers into short display text. Initialize loads
 * the settings and the saved amount, then hooks saving to the going-offline event, so it has to
 * run before the amount is changed or shown. Changes pass through SetCurrencyAmount, which updates
 * the total and the session's sum together before telling listeners. GetDisplayString only reads
 * the settings table and remembers its last text.
 */
#include "Runtime/Framework/Currency/GameCurrencyManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/Framework/Offline/OfflineManager.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <cmath>
#include <cstdio>

namespace Corvex::Scripts::Systems {

namespace {
// One decimal digit, halves away from zero, with a decimal point whatever the locale.
std::string OneDecimal(double value) {
    double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == 0.0) rounded = 0.0; // no "-0.0"
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", rounded);
    return text;
}

// Rounding first makes 2.5 read "3"; the format alone would give "2" in the usual rounding mode.
std::string Whole(double value) {
    double rounded = std::round(value);
    if (rounded == 0.0) rounded = 0.0; // no "-0"
    // Callers pass floats, whose largest value has 39 digits, so 64 characters are enough.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", rounded);
    return text;
}
} // namespace

void GameCurrencyManager::Initialize() {
    settings_ = Engine::AssetDatabase::TryLoad<GameCurrencySettings>(SettingsPath);
    currencyMultiplier_ = 1.f;
    currencyAmount_ = SaveManager::Load(CurrencyAmountKey, 0.f);
    // NaN compares false with everything, so the test for a negative amount would let it through;
    // once stored, it would spoil every later sum.
    if (!std::isfinite(currencyAmount_) || currencyAmount_ < 0.f) {
        Engine::Log::Warning(std::string("The saved currency amount \"") + CurrencyAmountKey +
                             "\" is not a usable number; starting from 0");
        currencyAmount_ = 0.f;
    }
    // Saved whenever the player leaves the game: focus lost, paused or closed.
    Offline::OfflineManager::onGoToOffline.Add(&SaveCurrencyAmount);
}

void GameCurrencyManager::SetCurrencyAmount(float value) {
    if (!std::isfinite(value)) {
        Engine::Log::Warning("A currency amount that is not a number was ignored");
        return;
    }
    // Clamped before the change is taken, so a loss cannot exceed what is held: setting -20 with
    // 30 held gives a change of -30.
    value = std::max(value, 0.f);
    float change = value - currencyAmount_;
    // Only the gain is scaled, so the result can differ from the value passed in: from 100 to 150
    // with multiplier 2 the change is 100 and the new amount 200.
    if (change > 0.f) change *= currencyMultiplier_;
    sessionCurrencyAmount_ += change;
    currencyAmount_ += change;
    onGameCurrencyChange.Invoke(currencyAmount_, change);
}

void GameCurrencyManager::SaveCurrencyAmount() {
    SaveManager::Save(CurrencyAmountKey, currencyAmount_);
}

std::string GameCurrencyManager::GetDisplayString(float number) {
    std::string text = number >= 0.1f && std::fabs(number) < 1.f ? OneDecimal(number) : Whole(number);
    if (settings_) {
        const auto& table = settings_->currencyDisplaySettings;
        for (auto it = table.rbegin(); it != table.rend(); ++it) {
            // Walking from the largest unit down, the first one that fits wins: with units 1000
            // and 1000000, 2500000 is shown in the second.
            if (it->amount > number) continue;
            // Truncated to a tenth of the unit, so 1.99 units read 1.9 and never round up to 2.
            const float tenths = std::trunc(number * 10.f / it->amount);
            text = OneDecimal(tenths / 10.f) + it->suffix;
            break;
        }
    }
    displayString_ = text;
    return text;
}

// Removing the save listener undoes what Initialize added, so a new Initialize starts with a
// single one.
void GameCurrencyManager::Reset() {
    Offline::OfflineManager::onGoToOffline.Remove(&SaveCurrencyAmount);
    settings_ = nullptr;
    currencyAmount_ = 0.f;
    currencyMultiplier_ = 1.f;
    sessionCurrencyAmount_ = 0.f;
    displayString_.clear();
    onGameCurrencyChange.Clear();
}

CORVEX_AFTER_FIRST_SCENE_LOAD(GameCurrencyManager, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 650,
                                           "Corvex::Scripts::Systems::GameCurrencyManager",
                                           &Corvex::Scripts::Systems::GameCurrencyManager::Reset};
} // namespace
