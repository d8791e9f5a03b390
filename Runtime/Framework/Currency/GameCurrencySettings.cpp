/*
 * Reads and checks the suffix table that the currency display relies on, building it locally and
 * storing it only after the last entry.
 */
#include "Runtime/Framework/Currency/GameCurrencySettings.h"

#include <cmath>

namespace Corvex::Scripts::Systems {

void GameCurrencySettings::Load(const Engine::AssetReader& reader) {
    const char* field = "currencyDisplaySettings";
    // The table is optional; without it amounts are shown unshortened.
    if (!reader.Has(field)) return;
    if (!reader.Json()[field].is_array()) reader.Fail(field, "must be a list of suffixes and amounts");
    std::vector<CurrencyDisplaySettings> table(reader.Count(field));
    for (size_t i = 0; i < table.size(); ++i) {
        Engine::AssetReader entry = reader.Element(field, i);
        entry.ReadRequired("suffix", table[i].suffix);
        entry.ReadRequired("amount", table[i].amount);
        // Infinity would pass the sign test alone, and so would NaN.
        if (!std::isfinite(table[i].amount) || table[i].amount <= 0.f)
            entry.Fail("amount", "must be a positive number");
        // Equal units are refused too, such as 1000 followed by 1000.
        if (i > 0 && table[i].amount <= table[i - 1].amount)
            entry.Fail("amount", "must be larger than the amount of the entry before it");
    }
    currencyDisplaySettings = std::move(table);
}

TARVIO_REGISTER_ASSET(GameCurrencySettings);

} // namespace Corvex::Scripts::Systems
