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
    TryGetItem(id, item);
    return item;
}

bool SceneDatabase::TryGetItem(int id, ItemSO*& item) {
    auto it = ItemByID.find(id);
    item = it == ItemByID.end() ? nullptr : it->second;
    return it != ItemByID.end();
}

void SceneDatabase::AddItem(ItemSO* item) {
    if (!item) return;
    if (!ItemByID.emplace(item->DynamicID(), item).second) WarnTaken(item->DynamicID(), item);
}

void SceneDatabase::AddAuthored(ItemSO* item) {
    if (!item) return;
    if (!ItemByID.emplace(item->StaticID(), item).second) WarnTaken(item->StaticID(), item);
}

void SceneDatabase::RemoveItem(ItemSO* item) {
    if (item) ItemByID.erase(item->DynamicID());
}

void SceneDatabase::OnEnable() {
    if (!OnInitialize()) {
        Engine::Log::Info("Couldn't initialize database!", this);
        return;
    }
    InventoryUtility::SetDatabase(this);
    _isInitialized = true;
}

void SceneDatabase::OnDisable() {
    if (_isInitialized) InventoryUtility::RemoveDatabase(this);
}

bool ReferenceDatabase::OnInitialize() {
    for (auto* collection : _collections)
        if (collection)
            for (ItemSO* item : collection->Items())
                AddAuthored(item);
    return true;
}

bool ResourcesDatabase::OnInitialize() {
    for (ItemSO* item : Engine::AssetDatabase::LoadAll<ItemSO>(_itemsPath))
        AddAuthored(item);
    return true;
}

void ReferenceDatabaseCollectionSO::Load(const Engine::AssetReader& reader) {
    reader.RefList("items", _items);
}

Engine::Event<ItemSO*>& ReferenceDatabaseCollectionAllSO::AddDatabaseItem() {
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
    AddDatabaseItem().Add({this, &ReferenceDatabaseCollectionAllSO::AddItem});
    RemoveDatabaseItem().Add({this, &ReferenceDatabaseCollectionAllSO::RemoveItem});
    RefreshDatabase().Add({this, &ReferenceDatabaseCollectionAllSO::Refresh});
}

ReferenceDatabaseCollectionAllSO::~ReferenceDatabaseCollectionAllSO() {
    AddDatabaseItem().Remove({this, &ReferenceDatabaseCollectionAllSO::AddItem});
    RemoveDatabaseItem().Remove({this, &ReferenceDatabaseCollectionAllSO::RemoveItem});
    RefreshDatabase().Remove({this, &ReferenceDatabaseCollectionAllSO::Refresh});
}

void ReferenceDatabaseCollectionAllSO::AddItem(ItemSO* item) {
    if (item && std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
}

void ReferenceDatabaseCollectionAllSO::RemoveItem(ItemSO* item) {
    std::erase(_items, item);
}

void ReferenceDatabaseCollectionAllSO::Refresh() {
    std::erase(_items, nullptr);
}

} // namespace InventorySystem
