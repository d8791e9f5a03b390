// The currency settings asset ("Game Currency System/Settings"): the table of suffixes that
// shorten large amounts ("K" for thousands), in ascending order of the unit each stands for.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"

#include <string>
#include <vector>

namespace Corvex::Scripts::Systems {

struct CurrencyDisplaySettings {
    std::string suffix;
    // The unit the suffix stands for (1000 for "K").
    float amount = 1.f;
};

class GameCurrencySettings : public Engine::Asset {
public:
    // Refuses a unit that is not a positive finite number, or a table out of ascending order,
    // naming the entry: the number display divides by the units and walks them from the top.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<CurrencyDisplaySettings> currencyDisplaySettings;
};

} // namespace Corvex::Scripts::Systems
