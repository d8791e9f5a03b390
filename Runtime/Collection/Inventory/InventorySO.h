// Inventories count items by static id and, for dynamic items, by instance. Every change that
// moves an amount notifies the delta listeners with the item and the change, then the plain
// listeners; a change of nothing notifies nobody.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Event.h"
#include "Runtime/Collection/Inventory/InventoryData.h"

#include <cstdint>
#include <vector>

namespace InventorySystem {

class ItemSO;

class InventorySO : public Engine::Asset {
public:
    using ChangedAction = Engine::Delegate<void()>;
    using ChangedDeltaAction = Engine::Delegate<void(ItemSO*, int64_t)>;

    virtual void Add(ItemSO* item, int64_t amount) = 0;
    virtual void Remove(ItemSO* item, int64_t amount) = 0;
    virtual void SetAmount(ItemSO* item, int64_t amount) = 0;
    virtual int64_t GetAmount(const ItemSO* item) const = 0;
    virtual bool Contains(const ItemSO* item, int64_t amount) const = 0;
    virtual void SetLimit(ItemSO* item, int64_t limit) = 0;
    // -1: no limit.
    virtual int64_t GetLimit(const ItemSO* item) const = 0;
    virtual InventoryData Serialize() const = 0;
    virtual void Deserialize(const InventoryData& data) = 0;
    virtual std::vector<ItemSO*> GetInstances() const = 0;
    // The held instance with `dynamicID`, else any instance of the item; null when none is held.
    virtual ItemSO* GetInstance(const ItemSO* item, int dynamicID) const = 0;
    virtual ItemSO* GetAnyInstance(const ItemSO* item) const = 0;

    // The held instances that are T.
    template <class T> std::vector<T*> GetInstances() const;

    void Register(const ChangedAction& action) { onChangedActions_.Add(action); }
    void Unregister(const ChangedAction& action) { onChangedActions_.Remove(action); }
    void Register(const ChangedDeltaAction& action) { onChangedDeltaActions_.Add(action); }
    void Unregister(const ChangedDeltaAction& action) { onChangedDeltaActions_.Remove(action); }

    void OnChanged(ItemSO* item, int64_t delta);
    void OnChanged();

protected:
    // The held instances, each paired with its slot's dynamic id (for the typed warning).
    virtual std::vector<std::pair<int, ItemSO*>> FoundInstances(const char* missingWarning) const = 0;

private:
    Engine::Event<> onChangedActions_;
    Engine::Event<ItemSO*, int64_t> onChangedDeltaActions_;
};

template <class T> std::vector<T*> InventorySO::GetInstances() const {
    std::vector<T*> out;
    for (auto& [id, item] : FoundInstances("Failed to load item with DynamicID: "))
        if (auto* typed = dynamic_cast<T*>(item)) out.push_back(typed);
    return out;
}

} // namespace InventorySystem
