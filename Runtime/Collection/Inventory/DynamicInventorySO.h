// The game's inventory: a static item has one slot holding its count within its limit; a dynamic
// item one slot per instance, each holding 1, with the number of instances within the limit.
// Tables keep the order in which their keys were first added, and every walk follows it.
#pragma once

#include "Runtime/Collection/Inventory/InventorySO.h"

#include <utility>

namespace InventorySystem {

struct Slot {
    Slot(int itemStaticID, int itemDynamicID) : staticID(itemStaticID), dynamicID(itemDynamicID) {}
    int staticID;
    int dynamicID;
    int64_t amount = 0;
};

class DynamicInventorySO : public InventorySO {
public:
    void Add(ItemSO* item, int64_t amount) override;
    void Remove(ItemSO* item, int64_t amount) override;
    void SetAmount(ItemSO* item, int64_t amount) override;
    int64_t GetAmount(const ItemSO* item) const override;
    bool Contains(const ItemSO* item, int64_t amount) const override { return GetAmount(item) >= amount; }
    void SetLimit(ItemSO* item, int64_t limit) override;
    int64_t GetLimit(const ItemSO* item) const override;
    InventoryData Serialize() const override;
    void Deserialize(const InventoryData& data) override;
    std::vector<ItemSO*> GetInstances() const override;
    ItemSO* GetInstance(const ItemSO* item, int dynamicID) const override;
    ItemSO* GetAnyInstance(const ItemSO* item) const override;
    using InventorySO::GetInstances;

    // 0 below 0, the limit above it (-1: none), else the value.
    static int64_t ClampAmount(int64_t value, int64_t limit);

protected:
    std::vector<std::pair<int, ItemSO*>> FoundInstances(const char* missingWarning) const override;

private:
    using SlotTable = std::vector<std::pair<int, Slot>>;

    SlotTable* Table(int staticID);
    const SlotTable* Table(int staticID) const;
    Slot& CreateSlot(const ItemSO* item);
    static Slot* Find(SlotTable& table, int dynamicID);
    static void Erase(SlotTable& table, int dynamicID);

    std::vector<std::pair<int, SlotTable>> slotByID_;
    std::vector<std::pair<int, int64_t>> limitByID_;
};

} // namespace InventorySystem
