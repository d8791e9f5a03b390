// The stored inventory from arbitrary bytes, as the save file holds it: the text is refused, or the
// stored form is refused naming its field, or it is restored into an inventory that then takes
// additions, removals and limits without a negative amount, an amount past its limit or an
// overflow, and whose stored form reads back.
#include "Engine/Core/CheckedJson.h"
#include "Engine/Core/Log.h"
#include "Runtime/Collection/Inventory/DynamicInventorySO.h"
#include "Runtime/Collection/Inventory/InventoryData.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Runtime/Collection/Inventory/ItemSO.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <string>

using namespace InventorySystem;

namespace {

// Three static items, ids 1 to 3, resolved by id as the game's database does.
class FixedDatabase : public IInventoryDatabase {
public:
    FixedDatabase() {
        for (int id = 1; id <= 3; ++id) {
            items_[id].id = id;
            items_[id].name = "item " + std::to_string(id);
        }
    }
    ItemSO* GetItem(int id) override {
        const auto found = items_.find(id);
        return found == items_.end() ? nullptr : &found->second;
    }
    bool TryGetItem(int id, ItemSO*& item) override {
        item = GetItem(id);
        return item != nullptr;
    }
    void AddItem(ItemSO*) override {}

private:
    std::map<int, StaticItemSO> items_;
};

FixedDatabase& Database() {
    static FixedDatabase* const database = [] {
        Engine::Log::SetEnabled(false);
        auto* db = new FixedDatabase();
        InventoryUtility::SetDatabase(db);
        return db;
    }();
    return *database;
}

void Check(const DynamicInventorySO& inventory, const ItemSO* item) {
    const int64_t amount = inventory.GetAmount(item);
    const int64_t limit = inventory.GetLimit(item);
    if (amount < 0 || limit < -1 || (limit >= 0 && amount > limit)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FixedDatabase& database = Database();
    nlohmann::json stored;
    InventoryData read;
    try {
        stored = Engine::CheckedJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        read = stored.get<InventoryData>();
    } catch (const std::exception&) {
        return 0; // the game keeps the stored value aside and starts empty
    }
    DynamicInventorySO inventory;
    inventory.Deserialize(read);
    for (int id = 1; id <= 3; ++id) {
        ItemSO* item = database.GetItem(id);
        Check(inventory, item);
        for (int64_t step : {int64_t{5}, int64_t{-3}, std::numeric_limits<int64_t>::max(), int64_t{-1}})
            inventory.Add(item, step), Check(inventory, item);
        inventory.Remove(item, std::numeric_limits<int64_t>::max());
        Check(inventory, item);
        inventory.SetLimit(item, 7);
        inventory.Add(item, 100);
        Check(inventory, item);
    }
    // What the game would write next reads back.
    try {
        (void)nlohmann::json(inventory.Serialize()).get<InventoryData>();
    } catch (const std::exception&) {
        std::abort();
    }
    return 0;
}
