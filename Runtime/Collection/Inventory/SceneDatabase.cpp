/*
 * Keeps a map from id to item and offers it as the process-wide item database while the component
 * is enabled. On enable the derived class first fills the map through AddAuthored, and the
 * database is installed once that has succeeded; run-time copies arrive later through AddItem. The
 * collection that listens to the static hooks edits just its own list. A reference database reads
 * that list during its enable, so a later edit does not change the map by itself.
 */
#include "Runtime/Collection/Inventory/SceneDatabase.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Runtime/Collection/Inventory/ItemSO.h"

#include <algorithm>

namespace InventorySystem {

TARVIO_REGISTER_ASSET(ReferenceDatabaseCollectionSO);
TARVIO_REGISTER_ASSET(ReferenceDatabaseCollectionAllSO);

namespace {
void WarnTaken(int id, const ItemSO* item) {
    Engine::Log::Warning("Item with ID: [" + std::to_string(id) + "] already registered!", item);
}
} // namespace

ItemSO* SceneDatabase::GetItem(int id) {
    ItemSO* item = nullptr;
    // The result can be ignored, since a miss sets `item` to null.
    TryGetItem(id, item);
    return item;
}

bool SceneDatabase::TryGetItem(int id, ItemSO*& item) {
    auto it = itemByID_.find(id);
    item = it == itemByID_.end() ? nullptr : it->second;
    return it != itemByID_.end();
}

void SceneDatabase::AddItem(ItemSO* item) {
    if (!item) return;
    if (!itemByID_.emplace(item->DynamicID(), item).second) WarnTaken(item->DynamicID(), item);
}

// Uses the static id because templates of dynamic items start with a dynamic id of 0 and would
// collide on it. As in AddItem, emplace leaves an existing entry in place.
void SceneDatabase::AddAuthored(ItemSO* item) {
    if (!item) return;
    if (!itemByID_.emplace(item->StaticID(), item).second) WarnTaken(item->StaticID(), item);
}

void SceneDatabase::RemoveItem(ItemSO* item) {
    if (item) itemByID_.erase(item->DynamicID());
}

void SceneDatabase::OnEnable() {
    if (!OnInitialize()) {
        Engine::Log::Info("Couldn't initialize database!", this);
        return;
    }
    InventoryUtility::SetDatabase(this);
    isInitialized_ = true;
}

void SceneDatabase::OnDisable() {
    // A database whose OnInitialize failed was never installed, so it has nothing to take back.
    if (isInitialized_) InventoryUtility::RemoveDatabase(this);
}

bool ReferenceDatabase::OnInitialize() {
    // Empty collection slots are skipped here, empty item slots in AddAuthored.
    for (auto* collection : wiring.collections)
        if (collection)
            for (ItemSO* item : collection->Items())
                AddAuthored(item);
    return true;
}

bool ResourcesDatabase::OnInitialize() {
    for (ItemSO* item : Engine::AssetDatabase::LoadAll<ItemSO>(wiring.itemsPath))
        AddAuthored(item);
    return true;
}

void ReferenceDatabaseCollectionSO::Load(const Engine::AssetReader& reader) {
    reader.RefList("items", items);
}

Engine::Event<ItemSO*>& ReferenceDatabaseCollectionAllSO::AddDatabaseItem() {
    // Built on the first call, so it exists whichever side, sender or collection, asks first; all
    // collections of this type share it.
    static Engine::Event<ItemSO*> hook;
    return hook;
}

Engine::Event<ItemSO*>& ReferenceDatabaseCollectionAllSO::RemoveDatabaseItem() {
    static Engine::Event<ItemSO*> hook;
    return hook;
}

Engine::Event<>& ReferenceDatabaseCollectionAllSO::RefreshDatabase() {
    static Engine::Event<> hook;
    return hook;
}

void ReferenceDatabaseCollectionAllSO::OnEnable() {
    using Self = ReferenceDatabaseCollectionAllSO;
    onAdd_ =
        Engine::Subscription::Bind(AddDatabaseItem(), Engine::Delegate<void(ItemSO*)>(this, &Self::AddItem));
    onRemove_ = Engine::Subscription::Bind(RemoveDatabaseItem(),
                                           Engine::Delegate<void(ItemSO*)>(this, &Self::RemoveItem));
    onRefresh_ =
        Engine::Subscription::Bind(RefreshDatabase(), Engine::Delegate<void()>(this, &Self::Refresh));
}

void ReferenceDatabaseCollectionAllSO::AddItem(ItemSO* item) {
    // The search keeps an item from being listed twice, which would make AddAuthored warn about a
    // taken id.
    if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

void ReferenceDatabaseCollectionAllSO::RemoveItem(ItemSO* item) {
    std::erase(items, item);
}

void ReferenceDatabaseCollectionAllSO::Refresh() {
    std::erase(items, nullptr);
}

} // namespace InventorySystem
