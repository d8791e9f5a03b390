/*
 * Creates the item instances that inventories hold and rebuilds them from stored data. A new
 * dynamic copy gets its id, goes into the run-long list and only then reaches the item database.
 * Rebuilding asks that database first, so a known id yields its existing instance rather than a
 * second copy.
 */
#include "Runtime/Collection/Inventory/ItemSO.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"

#include <vector>

namespace InventorySystem {

TARVIO_REGISTER_ASSET(StaticItemSO);

ItemSO* ItemSO::Deserialize(int, const nlohmann::json&) {
    return GetInstance();
}

ItemSO* ItemSO::GetInstance() {
    ItemSO* instance = OnGetInstance();
    instance->isInstance = true;
    // IsDynamic compares the static and dynamic ids, so OnGetInstance must have set the copy's id
    // by now.
    if (instance->IsDynamic()) InventoryUtility::AddItemToDatabase(instance);
    return instance;
}

void StaticItemSO::Load(const Engine::AssetReader& reader) {
    reader.ReadRequired("id", id);
    reader.Read("name", name);
    reader.Read("glyph", glyph);
}

DynamicItemSO* DynamicItemSO::Keep(std::unique_ptr<DynamicItemSO> copy) {
    static std::vector<std::unique_ptr<DynamicItemSO>> instances;
    instances.push_back(std::move(copy));
    // Growing the vector moves the unique_ptrs, not the items, so pointers handed out earlier stay
    // valid.
    return instances.back().get();
}

ItemSO* DynamicItemSO::OnGetInstance() {
    std::unique_ptr<DynamicItemSO> copy = CloneItem();
    copy->dynamicID = InventoryUtility::GetID();
    DynamicItemSO* instance = Keep(std::move(copy));
    OnInstanceCreated(instance);
    return instance;
}

ItemSO* DynamicItemSO::Deserialize(int dynamicId, const nlohmann::json& data) {
    ItemSO* known = nullptr;
    if (InventoryUtility::TryGetItem(dynamicId, known)) {
        if (known->IsDynamic())
            if (auto* dynamic = dynamic_cast<DynamicItemSO*>(known)) dynamic->OnDeserialize(data);
        return known;
    }
    std::unique_ptr<DynamicItemSO> copy = CloneItem();
    // Reuses the stored id instead of drawing a new one, so saved references to it still resolve.
    copy->dynamicID = dynamicId;
    copy->isInstance = true;
    DynamicItemSO* instance = Keep(std::move(copy));
    instance->OnDeserialize(data);
    InventoryUtility::AddItemToDatabase(instance);
    return instance;
}

} // namespace InventorySystem
