#include "Runtime/Collection/Inventory/InventoryData.h"

#include <stdexcept>
#include <string>

namespace InventorySystem {

void to_json(nlohmann::json& json, const InventoryData& data) {
    json = {{"StaticIDs", data.StaticIDs},
            {"Limits", data.Limits},
            {"DynamicIDs", data.DynamicIDs},
            {"Amounts", data.Amounts},
            {"DynamicItemsData", data.DynamicItemsData}};
}

void from_json(const nlohmann::json& json, InventoryData& data) {
    InventoryData read;
    json.at("StaticIDs").get_to(read.StaticIDs);
    json.at("Limits").get_to(read.Limits);
    json.at("DynamicIDs").get_to(read.DynamicIDs);
    json.at("Amounts").get_to(read.Amounts);
    if (json.contains("DynamicItemsData")) json.at("DynamicItemsData").get_to(read.DynamicItemsData);
    read.DynamicItemsData.resize(read.Amounts.size());
    if (read.Limits.size() != read.StaticIDs.size())
        throw std::invalid_argument("\"Limits\" does not have one entry per static id");
    if (read.DynamicIDs.size() != read.StaticIDs.size())
        throw std::invalid_argument("\"DynamicIDs\" does not have one list per static id");
    size_t slots = 0;
    for (const auto& ids : read.DynamicIDs)
        slots += ids.size();
    if (read.Amounts.size() != slots)
        throw std::invalid_argument("\"Amounts\" has " + std::to_string(read.Amounts.size()) +
                                    " entries for " + std::to_string(slots) + " slots");
    for (int64_t amount : read.Amounts)
        if (amount < 0) throw std::invalid_argument("\"Amounts\" holds a negative amount");
    data = std::move(read);
}

} // namespace InventorySystem
