// The currency service: the player's amount (saved under "CX_CA" whenever the player leaves
// the game), gains multiplied by `CurrencyMultiplier`, the amount earned this session, and the
// number display that amounts and points share ("1.5K").
#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Framework/Currency/GameCurrencySettings.h"

#include <string>

namespace Corvex::Scripts::Systems {

class GameCurrencyManager {
public:
    static constexpr const char* SettingsPath = "Game Currency System/Settings";
    static constexpr const char* CurrencyAmountKey = "CX_CA";

    // Load hook after the first scene: the settings, multiplier 1 and the saved amount.
    static void Initialize();

    static float CurrencyAmount() { return currencyAmount_; }
    // Never below 0; a gain is multiplied, a loss is not. Announces the new amount and the change.
    static void SetCurrencyAmount(float value);
    static float CurrencyMultiplier() { return currencyMultiplier_; }
    static void SetCurrencyMultiplier(float value) { currencyMultiplier_ = value; }
    static float SessionCurrencyAmount() { return sessionCurrencyAmount_; }
    static void SetSessionCurrencyAmount(float value) { sessionCurrencyAmount_ = value; }
    static void ResetSessionCurrencyAmount() { sessionCurrencyAmount_ = 0.f; }

    static void SaveCurrencyAmount();

    // Under 1 (from 0.1) with one decimal ("0.5"), else whole ("13"); from the smallest unit of
    // the display table up, in that unit with one decimal, never rounded up ("1.9K").
    static std::string GetDisplayString(float number);
    static const std::string& DisplayString() { return displayString_; }

    static const GameCurrencySettings* Settings() { return settings_; }
    // Replaces the settings (tests, and a game without the asset).
    static void SetSettings(const GameCurrencySettings* value) { settings_ = value; }

    // The new amount and the change.
    static inline Engine::Event<float, float> onGameCurrencyChange;

    // Back to before Initialize, without listeners (tests).
    static void Reset();

private:
    static inline const GameCurrencySettings* settings_ = nullptr;
    static inline float currencyAmount_ = 0.f;
    static inline float currencyMultiplier_ = 1.f;
    static inline float sessionCurrencyAmount_ = 0.f;
    static inline std::string displayString_;
};

} // namespace Corvex::Scripts::Systems
