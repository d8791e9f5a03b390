// An authored table keyed by tile type: a list of {"key": "<type name>", "value": {...}} pairs,
// read as a dictionary. Looking up a key that is not listed gives none.
#pragma once

#include "Engine/Core/AssetReader.h"
#include "Runtime/Levels/TileType.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvio::Levels {

template <class Value> class TileTypeTable {
public:
    const Value* Find(TileType type) const {
        for (const auto& [key, value] : entries_)
            if (key == type) return &value;
        return nullptr;
    }
    void Set(TileType type, Value value) {
        for (auto& [key, v] : entries_)
            if (key == type) {
                v = std::move(value);
                return;
            }
        entries_.emplace_back(type, std::move(value));
    }
    size_t Count() const { return entries_.size(); }

    // `readValue(reader, value)` fills one value from its JSON object.
    template <class ReadValue>
    void Load(const Engine::AssetReader& reader, const char* field, ReadValue readValue) {
        if (!reader.Has(field)) return;
        entries_.clear();
        for (size_t i = 0; i < reader.Count(field); ++i) {
            Engine::AssetReader entry = reader.Element(field, i);
            std::string keyName;
            entry.ReadRequired("key", keyName);
            auto type = ParseTileType(keyName);
            if (!type) entry.Fail("key", "names no tile type (\"" + keyName + "\")");
            Value value{};
            if (!entry.Has("value")) entry.Fail("value", "is missing");
            readValue(entry.Child("value"), value);
            Set(*type, std::move(value));
        }
    }

private:
    std::vector<std::pair<TileType, Value>> entries_;
};

} // namespace Tarvio::Levels
