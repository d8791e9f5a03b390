/*
 * Keeps item counts in small ordered tables, searched linearly, with limits in a separate list
 * keyed by static id. SetLimit trims through SetAmount, which works out a difference and hands it
 * to Add or Remove; those two change the slots and report the change measured by GetAmount before
 * and after. Item objects are not stored here: slots hold ids, and the objects are looked up
 * through InventoryUtility, so its database has to be set before instances are fetched or a save
 * is restored. Serialize flattens the tables and Deserialize rebuilds them in the same order.
 */
#include "Runtime/Collection/Inventory/DynamicInventorySO.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Runtime/Collection/Inventory/ItemSO.h"

#include <algorithm>
#include <limits>
#include <string>

namespace InventorySystem {

TARVIO_REGISTER_ASSET(DynamicInventorySO);

namespace {
constexpr int64_t MaxAmount = std::numeric_limits<int64_t>::max();

// Signed overflow is undefined in C++, so the builtin detects it. A sum too low gives 0 rather
// than the type's minimum, as amounts do not go below zero.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? MaxAmount : 0;
    return sum;
}
} // namespace

// Only -1 means no limit: a limit of -2 would turn a value of 5 into -2. That is why SetLimit and
// Deserialize store any negative limit as -1.
int64_t DynamicInventorySO::ClampAmount(int64_t value, int64_t limit) {
    if (value < 0) return 0;
    if (limit != -1 && value > limit) return limit;
    return value;
}

// The pointer leads into a vector element, so it holds only until slotByID_ grows or is cleared.
DynamicInventorySO::SlotTable* DynamicInventorySO::Table(int staticID) {
    for (auto& [id, table] : slotByID_)
        if (id == staticID) return &table;
    return nullptr;
}

const DynamicInventorySO::SlotTable* DynamicInventorySO::Table(int staticID) const {
    return const_cast<DynamicInventorySO*>(this)->Table(staticID);
}

Slot* DynamicInventorySO::Find(SlotTable& table, int dynamicID) {
    for (auto& [id, slot] : table)
        if (id == dynamicID) return &slot;
    return nullptr;
}

void DynamicInventorySO::Erase(SlotTable& table, int dynamicID) {
    std::erase_if(table, [dynamicID](const auto& entry) { return entry.first == dynamicID; });
}

// Finds or creates the slot, so adding to a held static item reuses its slot. The reference is
// good only until the table next grows or loses an entry.
Slot& DynamicInventorySO::CreateSlot(const ItemSO* item) {
    SlotTable* table = Table(item->StaticID());
    if (!table) table = &slotByID_.emplace_back(item->StaticID(), SlotTable{}).second;
    if (Slot* slot = Find(*table, item->DynamicID())) return *slot;
    return table->emplace_back(item->DynamicID(), Slot(item->StaticID(), item->DynamicID())).second;
}

int64_t DynamicInventorySO::GetAmount(const ItemSO* item) const {
    if (!item) return 0;
    const SlotTable* table = Table(item->StaticID());
    if (!table) return 0;
    int64_t sum = 0;
    for (const auto& [id, slot] : *table)
        sum = SaturatingAdd(sum, slot.amount);
    return sum;
}

int64_t DynamicInventorySO::GetLimit(const ItemSO* item) const {
    if (!item) return -1;
    for (const auto& [id, limit] : limitByID_)
        if (id == item->StaticID()) return limit;
    return -1;
}

// A dynamic item gets one pass per instance that fits, a static item a single pass with the whole
// amount. Holding 3 with a limit of 5 and adding 4, a dynamic item makes 5 - 3 = 2 passes, while a
// static slot goes straight to 5; both report a change of 2.
void DynamicInventorySO::Add(ItemSO* item, int64_t amount) {
    if (!item) return;
    ItemSO* itemTemplate = InventoryUtility::GetItem(item->StaticID());
    // Without the database entry the item is its own template.
    if (!itemTemplate) itemTemplate = item;
    const int64_t before = GetAmount(item);
    const bool dynamic = item->IsDynamic();
    const int64_t count = dynamic ? ClampAmount(SaturatingAdd(before, amount), GetLimit(item)) - before : 1;
    const int64_t step = dynamic ? 1 : amount;
    for (int64_t i = 0; i < count; ++i) {
        // An instance passed in is stored itself on the first pass; every further pass needs a
        // fresh one, or it would land in the same slot again.
        if (i > 0 || !item->isInstance) item = itemTemplate->GetInstance();
        // Reached only by static items, as the step of a dynamic one is 1. Remove sends its own
        // notification, hence the return without another.
        if (step < 0) {
            Remove(item, -step);
            return;
        }
        Slot& slot = CreateSlot(item);
        const int64_t limit = dynamic ? 1 : GetLimit(item);
        // Receives the wrapped sum, which is thrown away; only the overflow flag matters.
        int64_t unused = 0;
        // A sum past the type stays at its top, within the limit as any other.
        slot.amount = __builtin_add_overflow(slot.amount, step, &unused)
                          ? ClampAmount(MaxAmount, limit)
                          : ClampAmount(SaturatingAdd(dynamic ? 0 : before, step), limit);
    }
    // The change is recounted rather than taken from the request, so an add cut short by the limit
    // reports what really went in.
    OnChanged(item, GetAmount(item) - before);
}

// For a dynamic item the instance passed in goes first, then the oldest slots. With slots 11, 12
// and 13, removing 2 by way of instance 12 erases 12 and then 11, and leaves 13.
void DynamicInventorySO::Remove(ItemSO* item, int64_t amount) {
    if (!item) return;
    if (amount < 0) {
        // The lowest int64_t has no positive counterpart, so negating it would overflow; the
        // largest amount stands in for it.
        Add(item, amount == std::numeric_limits<int64_t>::min() ? MaxAmount : -amount);
        return;
    }
    SlotTable* table = Table(item->StaticID());
    if (!table) return;
    const bool dynamic = item->IsDynamic();
    Slot* own = Find(*table, item->DynamicID());
    if (!dynamic && !own) return;
    const int64_t before = GetAmount(item);
    if (!dynamic) {
        // Taking more than is held ends at 0: 3 - 5 = -2 is clamped up, and the reported change is
        // -3.
        own->amount = ClampAmount(before - amount, GetLimit(item));
    } else if (!table->empty()) {
        if (own) {
            Erase(*table, item->DynamicID());
            --amount;
        }
        for (int64_t i = 0; i < amount && !table->empty(); ++i)
            table->erase(table->begin());
    }
    const int64_t after = GetAmount(item);
    // An emptied static slot is dropped only when the item has no limit; otherwise it stays with
    // amount 0, which the instance lookups skip.
    if (after == 0 && GetLimit(item) == -1) Erase(*table, item->DynamicID());
    OnChanged(item, after - before);
}

void DynamicInventorySO::SetAmount(ItemSO* item, int64_t amount) {
    const int64_t current = GetAmount(item);
    if (amount - current > 0)
        Add(item, amount - current);
    else
        Remove(item, current - amount);
}

void DynamicInventorySO::SetLimit(ItemSO* item, int64_t limit) {
    if (!item) return;
    const int64_t stored = limit < 0 ? -1 : limit;
    auto it = std::find_if(limitByID_.begin(), limitByID_.end(),
                           [&](const auto& entry) { return entry.first == item->StaticID(); });
    if (it != limitByID_.end())
        it->second = stored;
    else
        limitByID_.emplace_back(item->StaticID(), stored);
    // The new limit is already stored here, so the trimming works under it. Holding 8 with a new
    // limit of 5 removes 3; raising a limit changes no amount.
    const int64_t current = GetAmount(item);
    const int64_t clamped = ClampAmount(current, stored);
    if (clamped != current) SetAmount(item, clamped);
}

// Slots whose id the database cannot resolve are warned about and left out of the result, but stay
// in the inventory. Static items are included as well.
std::vector<std::pair<int, ItemSO*>> DynamicInventorySO::FoundInstances(const char* missingWarning) const {
    std::vector<std::pair<int, ItemSO*>> found;
    for (const auto& [staticID, table] : slotByID_) {
        for (const auto& [dynamicID, slot] : table) {
            if (slot.amount == 0) continue;
            ItemSO* item = nullptr;
            if (InventoryUtility::TryGetItem(dynamicID, item) && item)
                found.emplace_back(dynamicID, item);
            else
                Engine::Log::Warning(missingWarning + std::to_string(dynamicID), this);
        }
    }
    return found;
}

std::vector<ItemSO*> DynamicInventorySO::GetInstances() const {
    std::vector<ItemSO*> out;
    for (auto& [id, item] : FoundInstances("Failed to load item with dynamic id: "))
        out.push_back(item);
    return out;
}

// Takes the oldest slot. A null item counts as 0 held, so Contains also guards the dereference
// below.
ItemSO* DynamicInventorySO::GetAnyInstance(const ItemSO* item) const {
    if (!Contains(item, 1)) return nullptr;
    const SlotTable* table = Table(item->StaticID());
    ItemSO* found = nullptr;
    if (table && !table->empty()) InventoryUtility::TryGetItem(table->front().first, found);
    return found;
}

// Falls back to any instance only when the id is not held; a held id that the database cannot
// resolve gives null.
ItemSO* DynamicInventorySO::GetInstance(const ItemSO* item, int dynamicID) const {
    if (!item) return nullptr;
    if (const SlotTable* table = Table(item->StaticID())) {
        for (const auto& [id, slot] : *table) {
            if (id != dynamicID || slot.amount < 1) continue;
            ItemSO* found = nullptr;
            InventoryUtility::TryGetItem(dynamicID, found);
            return found;
        }
    }
    return GetAnyInstance(item);
}

// Ids are grouped per item while amounts and instance data run flat across all items. Item 7 with
// slots 21 and 22, then item 9 with slot 9, gives the id lists {21, 22} and {9} and three amounts.
InventoryData DynamicInventorySO::Serialize() const {
    InventoryData data;
    for (const auto& [staticID, table] : slotByID_) {
        data.staticIDs.push_back(staticID);
        int64_t limit = -1;
        for (const auto& [id, stored] : limitByID_)
            if (id == staticID) limit = stored;
        data.limits.push_back(limit);
        auto& ids = data.dynamicIDs.emplace_back();
        for (const auto& [dynamicID, slot] : table) {
            ids.push_back(dynamicID);
            data.amounts.push_back(slot.amount);
            const ItemSO* item = InventoryUtility::GetItem(dynamicID);
            // An unresolved item still adds an empty entry, which keeps this list in step with the
            // amounts.
            data.dynamicItemsData.push_back(item ? item->Serialize() : nlohmann::json());
        }
    }
    return data;
}

void DynamicInventorySO::Deserialize(const InventoryData& data) {
    slotByID_.clear();
    limitByID_.clear();
    if (data.staticIDs.empty()) {
        OnChanged();
        return;
    }
    // Index into the flat lists. It must advance for skipped slots too, or every later slot would
    // read another one's amount and data.
    size_t k = 0;
    for (size_t i = 0; i < data.staticIDs.size(); ++i) {
        const int staticID = data.staticIDs[i];
        SlotTable& table = slotByID_.emplace_back(staticID, SlotTable{}).second;
        // As SetLimit stores it: any negative limit is no limit.
        const int64_t storedLimit = i < data.limits.size() && data.limits[i] >= 0 ? data.limits[i] : -1;
        limitByID_.emplace_back(staticID, storedLimit);
        int64_t held = 0;
        static const std::vector<int> kNone;
        const std::vector<int>& ids = i < data.dynamicIDs.size() ? data.dynamicIDs[i] : kNone;
        if (ids.empty()) continue;
        ItemSO* itemTemplate = InventoryUtility::GetItem(staticID);
        if (!itemTemplate) {
            Engine::Log::Warning("Trying to deserialize an item with id " + std::to_string(staticID) +
                                     " but is doesn't exist in the database! Maybe you changed the Static "
                                     "ID, or are trying to load before the database was initialized.",
                                 this);
            k += ids.size();
            continue;
        }
        for (int dynamicID : ids) {
            // A static item has one slot, under its own id; another id there is not this item's.
            if (!itemTemplate->IsDynamic() && dynamicID != staticID) {
                Engine::Log::Warning("The stored slot " + std::to_string(dynamicID) + " of the static item " +
                                         std::to_string(staticID) + " is not the item's own; it is skipped",
                                     this);
                ++k;
                continue;
            }
            static const nlohmann::json kNoData;
            itemTemplate->Deserialize(dynamicID,
                                      k < data.dynamicItemsData.size() ? data.dynamicItemsData[k] : kNoData);
            Slot slot(staticID, dynamicID);
            // What the stored slots hold past the item's limit (one apiece for instances) is not
            // restored: every other change keeps within it too.
            const int64_t stored = k < data.amounts.size() ? data.amounts[k] : 0;
            // With a limit of 2 and three stored instances of 1 each, the room is 2, then 1, then
            // 0, so the third slot is kept with amount 0.
            const int64_t room = storedLimit < 0 ? MaxAmount : std::max<int64_t>(0, storedLimit - held);
            slot.amount = std::min(ClampAmount(stored, itemTemplate->IsDynamic() ? 1 : -1), room);
            held = SaturatingAdd(held, slot.amount);
            table.emplace_back(dynamicID, slot);
            ++k;
        }
    }
    OnChanged();
}

} // namespace InventorySystem
