/*
 * Converts an inventory to and from JSON through the two functions that nlohmann::json finds by
 * argument type. Writing stores the five lists as they are. Reading fills a local copy, checks
 * each list and then how the lists fit together, and hands the copy over only at the end. Any
 * mismatch throws std::invalid_argument with the place named, and the caller's data is then
 * unchanged.
 */
#include "Runtime/Collection/Inventory/InventoryData.h"

#include "Engine/Core/CheckedJson.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace InventorySystem {

// The keys must match those from_json asks for; a renamed one would make existing saves
// unreadable, or lose the instance data, which is optional there.
void to_json(nlohmann::json& json, const InventoryData& data) {
    json = {{"StaticIDs", data.staticIDs},
            {"Limits", data.limits},
            {"DynamicIDs", data.dynamicIDs},
            {"Amounts", data.amounts},
            {"DynamicItemsData", data.dynamicItemsData}};
}

namespace {

using Engine::CheckedJson::ReadNumber;

// Returns a reference into the given document, so the result must not outlive it.
const nlohmann::json& Field(const nlohmann::json& json, const char* field) {
    if (!json.is_object()) throw std::invalid_argument("the stored inventory is not an object");
    const auto found = json.find(field);
    if (found == json.end()) throw std::invalid_argument(std::string("\"") + field + "\" is missing");
    if (!found->is_array()) throw std::invalid_argument(std::string("\"") + field + "\" is not a list");
    return *found;
}

// Every number through the checked reader: a fraction, a value past the type or out of [min,
// max] is refused with its place named, never truncated or wrapped.
template <class T> T Number(const nlohmann::json& value, const std::string& where, T min, T max) {
    T n{};
    std::string problem;
    if (!ReadNumber(value, n, &problem)) throw std::invalid_argument(where + " " + problem);
    if (n < min || n > max)
        throw std::invalid_argument(where + " is " + std::to_string(n) + ", outside the range " +
                                    std::to_string(min) + " to " + std::to_string(max));
    return n;
}

// The default range is the whole of T, which holds for the integer types used here; for a floating
// type min() would be the smallest positive value. Each entry is named by its index, as in
// "Amounts"[3].
template <class T>
std::vector<T> Numbers(const nlohmann::json& list, const std::string& where,
                       T min = std::numeric_limits<T>::min(), T max = std::numeric_limits<T>::max()) {
    std::vector<T> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(Number<T>(list[i], where + "[" + std::to_string(i) + "]", min, max));
    return out;
}

} // namespace

void from_json(const nlohmann::json& json, InventoryData& data) {
    InventoryData read;
    read.staticIDs = Numbers<int>(Field(json, "StaticIDs"), "\"StaticIDs\"");
    // -1 is no limit.
    read.limits = Numbers<int64_t>(Field(json, "Limits"), "\"Limits\"", -1);
    const nlohmann::json& dynamicIDs = Field(json, "DynamicIDs");
    for (size_t i = 0; i < dynamicIDs.size(); ++i) {
        const std::string where = "\"DynamicIDs\"[" + std::to_string(i) + "]";
        if (!dynamicIDs[i].is_array()) throw std::invalid_argument(where + " is not a list");
        read.dynamicIDs.push_back(Numbers<int>(dynamicIDs[i], where));
    }
    // Negative amounts are refused outright, since a slot holds 0 or more.
    read.amounts = Numbers<int64_t>(Field(json, "Amounts"), "\"Amounts\"", 0);
    if (json.contains("DynamicItemsData"))
        read.dynamicItemsData = Field(json, "DynamicItemsData").get<std::vector<nlohmann::json>>();
    // Runs after the amounts are read, because their count sets the length: a missing or short
    // list is filled with null entries and a surplus is cut, so both lists share one index.
    read.dynamicItemsData.resize(read.amounts.size());
    // A repeated static id would get a second table on restoring, and lookups stop at the first,
    // so its slots could not be reached.
    std::set<int> seen;
    for (size_t i = 0; i < read.staticIDs.size(); ++i)
        if (!seen.insert(read.staticIDs[i]).second)
            throw std::invalid_argument("\"StaticIDs\"[" + std::to_string(i) + "] is " +
                                        std::to_string(read.staticIDs[i]) + ", listed before");
    if (read.limits.size() != read.staticIDs.size())
        throw std::invalid_argument("\"Limits\" does not have one entry per static id");
    if (read.dynamicIDs.size() != read.staticIDs.size())
        throw std::invalid_argument("\"DynamicIDs\" does not have one list per static id");
    // Id lists of {21, 22} and {9} make 3 slots and need exactly 3 amounts.
    size_t slots = 0;
    for (const auto& ids : read.dynamicIDs)
        slots += ids.size();
    if (read.amounts.size() != slots)
        throw std::invalid_argument("\"Amounts\" has " + std::to_string(read.amounts.size()) +
                                    " entries for " + std::to_string(slots) + " slots");
    data = std::move(read);
}

} // namespace InventorySystem
