// An inventory as plain data, for storage: per static id its limit and its slots' dynamic ids,
// then every slot's amount and instance data in the same order.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace InventorySystem {

struct InventoryData {
    std::vector<int> StaticIDs;
    std::vector<int64_t> Limits;
    std::vector<std::vector<int>> DynamicIDs;
    std::vector<int64_t> Amounts;
    std::vector<nlohmann::json> DynamicItemsData;

    bool IsEmpty() const { return StaticIDs.empty(); }
};

// The stored form. Reading checks that the lists agree in length, so a damaged record is refused
// (with the field named) instead of being read past its end.
void to_json(nlohmann::json& json, const InventoryData& data);
void from_json(const nlohmann::json& json, InventoryData& data);

} // namespace InventorySystem
