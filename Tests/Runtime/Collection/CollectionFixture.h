// A clean engine with an item database installed: a coin, two static items, a dynamic item whose
// instances carry a number, and a player inventory; plus the channels the collection talks on.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Runtime/Collection/Inventory/DynamicInventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Collection/Inventory/SceneDatabase.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Instances remember a number: the data that makes an item dynamic.
class NumberedItem : public InventorySystem::DynamicItemSO {
public:
    // Zero is both the starting value and what stored data without a "number" key gives back.
    int number = 0;
    // Filled on the template, not on the instances: one dynamic id for each instance made from it,
    // in order of creation, so a test can count them.
    std::vector<int> createdFromTemplate;

protected:
    // Copies the static id, the name and the number. The dynamic id and the list of created
    // instances are left at their defaults, so a clone does not inherit the template's record.
    std::unique_ptr<InventorySystem::DynamicItemSO> CloneItem() const override {
        auto copy = std::make_unique<NumberedItem>();
        copy->id = id;
        copy->name = name;
        copy->number = number;
        return copy;
    }
    void OnInstanceCreated(InventorySystem::DynamicItemSO* instance) override {
        createdFromTemplate.push_back(instance->DynamicID());
    }
    nlohmann::json OnSerialize() const override { return {{"number", number}}; }
    void OnDeserialize(const nlohmann::json& data) override {
        // Data that is not an object, such as the null some tests store for an instance, leaves
        // the number as it is.
        if (data.is_object()) number = data.value("number", 0);
    }
};

class CollectionFixture : public EngineFixture {
protected:
    // The engine fixture is set up first, then the items, and the database last, because its
    // collection must already list every item when it is installed.
    void SetUp() override {
        EngineFixture::SetUp();
        coin_ = Static("coin", 1, "Coin", "c");
        gem_ = Static("gem", 2, "Gem", "g");
        key_ = Static("key", 3, "Key", "k");
        numbered_ = Engine::AssetDatabase::Create<NumberedItem>("numbered");
        numbered_->id = 10;
        numbered_->dynamicID = 0; // differs from the static id: the template is dynamic
        numbered_->name = "Numbered";
        collection_ =
            Engine::AssetDatabase::Create<InventorySystem::ReferenceDatabaseCollectionSO>("collection");
        collection_->items = {coin_, gem_, key_, numbered_};
        inventory_ = Engine::AssetDatabase::Create<InventorySystem::DynamicInventorySO>("inventory");
        database_ = InstallDatabase({collection_});
    }

    // The first name is the asset's; the item's own name is passed separately.
    InventorySystem::StaticItemSO* Static(const std::string& name, int id, const std::string& itemName,
                                          const std::string& glyph) {
        auto* item = Engine::AssetDatabase::Create<InventorySystem::StaticItemSO>(name);
        item->id = id;
        item->name = itemName;
        item->glyph = glyph;
        return item;
    }

    // The collections are wired while the construction scope is still open; it closes on return.
    // Tests call this again to put a smaller database in place.
    InventorySystem::ReferenceDatabase*
    InstallDatabase(std::vector<InventorySystem::ReferenceDatabaseCollectionSO*> collections) {
        Engine::ConstructionScope scope;
        auto* db = Engine::GameObject::Create("Database")->AddComponent<InventorySystem::ReferenceDatabase>();
        db->wiring.collections = std::move(collections);
        return db;
    }

    InventorySystem::StaticItemSO* coin_ = nullptr;
    InventorySystem::StaticItemSO* gem_ = nullptr;
    InventorySystem::StaticItemSO* key_ = nullptr;
    NumberedItem* numbered_ = nullptr;
    InventorySystem::ReferenceDatabaseCollectionSO* collection_ = nullptr;
    InventorySystem::DynamicInventorySO* inventory_ = nullptr;
    // Kept so that tests can switch its object off and on or take a single item out.
    InventorySystem::ReferenceDatabase* database_ = nullptr;
};

} // namespace Testing
