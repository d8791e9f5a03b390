// An inventory as plain data, for storage: per static id its limit and its slots' dynamic ids,
// then every slot's amount and instance data in the same order.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace InventorySystem {

struct InventoryData {
    std::vector<int> staticIDs;
    std::vector<int64_t> limits;
    std::vector<std::vector<int>> dynamicIDs;
    std::vector<int64_t> amounts;
    std::vector<nlohmann::json> dynamicItemsData;

    bool IsEmpty() const { return staticIDs.empty(); }
};

// The stored form. Reading checks that the lists agree in length, so a damaged record is refused
// (with the field named) instead of being read past its end.
void to_json(nlohmann::json& json, const InventoryData& data);
void from_json(const nlohmann::json& json, InventoryData& data);

} // namespace InventorySystem
