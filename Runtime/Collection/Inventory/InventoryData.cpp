/*
 * Converts InventoryData to and from JSON through the two functions nlohmann::json finds by
 * argument lookup. Reading also checks that the parallel lists agree in length, which
 * DynamicInventorySO relies on when it walks them with a shared index.
 */
#include "Runtime/Collection/Inventory/InventoryData.h"

#include <stdexcept>
#include <string>

namespace InventorySystem {

void to_json(nlohmann::json& json, const InventoryData& data) {
    json = {{"StaticIDs", data.staticIDs},
            {"Limits", data.limits},
            {"DynamicIDs", data.dynamicIDs},
            {"Amounts", data.amounts},
            {"DynamicItemsData", data.dynamicItemsData}};
}

void from_json(const nlohmann::json& json, InventoryData& data) {
    InventoryData read;
    json.at("StaticIDs").get_to(read.staticIDs);
    json.at("Limits").get_to(read.limits);
    json.at("DynamicIDs").get_to(read.dynamicIDs);
    json.at("Amounts").get_to(read.amounts);
    if (json.contains("DynamicItemsData")) json.at("DynamicItemsData").get_to(read.dynamicItemsData);
    // Without the optional item data every slot gets a null entry, and a list of another length is
    // padded or cut to match the amounts.
    read.dynamicItemsData.resize(read.amounts.size());
    if (read.limits.size() != read.staticIDs.size())
        throw std::invalid_argument("\"Limits\" does not have one entry per static id");
    if (read.dynamicIDs.size() != read.staticIDs.size())
        throw std::invalid_argument("\"DynamicIDs\" does not have one list per static id");
    size_t slots = 0;
    for (const auto& ids : read.dynamicIDs)
        slots += ids.size();
    // Lists {5} and {8, 9} make three slots and so need three amounts.
    if (read.amounts.size() != slots)
        throw std::invalid_argument("\"Amounts\" has " + std::to_string(read.amounts.size()) +
                                    " entries for " + std::to_string(slots) + " slots");
    for (int64_t amount : read.amounts)
        if (amount < 0) throw std::invalid_argument("\"Amounts\" holds a negative amount");
    // Assigned only after every check, so a throw leaves the caller's data as it was.
    data = std::move(read);
}

} // namespace InventorySystem
