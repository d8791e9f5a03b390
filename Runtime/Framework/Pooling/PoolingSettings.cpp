/*
 * Reads the list of pools to make at start-up, checking each entry as it is read.
 */
#include "Runtime/Framework/Pooling/PoolingSettings.h"

namespace Corvex::Scripts::Systems {

void PoolingSettings::Load(const Engine::AssetReader& reader) {
    const char* field = "poolsSettings";
    // An asset without the list is valid and leaves poolsSettings as it was, empty on a new asset.
    if (!reader.Has(field)) return;
    if (!reader.Json()[field].is_array()) reader.Fail(field, "must be a list of pools");
    // Entries gather in a local list that replaces poolsSettings only once all have been checked.
    std::vector<PoolSettings> pools(reader.Count(field));
    for (size_t i = 0; i < pools.size(); ++i) {
        Engine::AssetReader entry = reader.Element(field, i);
        entry.ReadRequired("original", pools[i].original);
        entry.ReadRequired("amount", pools[i].amount);
        if (!pools[i].original) entry.Fail("original", "must name a template");
        if (pools[i].amount < 0 || pools[i].amount > 10000) entry.Fail("amount", "must be 0 to 10000");
    }
    poolsSettings = std::move(pools);
}

TARVIO_REGISTER_ASSET(PoolingSettings);

} // namespace Corvex::Scripts::Systems
