// Item databases that live in a scene: enabled, they fill themselves and install as the item
// database; disabled, they step down. The reference database takes its items from authored
// collections, the resources database from every item asset under a resources folder.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Subscription.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"

#include <map>
#include <string>
#include <vector>

namespace InventorySystem {

class ItemSO;

class SceneDatabase : public Engine::Component, public IInventoryDatabase {
public:
    ItemSO* GetItem(int id) override;
    bool TryGetItem(int id, ItemSO*& item) override;
    // Keyed by the item's dynamic id; a taken id keeps its first item.
    void AddItem(ItemSO* item) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void RemoveItem(ItemSO* item);

protected:
    virtual bool OnInitialize() = 0;
    // Registers an authored item by its static id.
    void AddAuthored(ItemSO* item);

private:
    std::map<int, ItemSO*> itemByID_;
    bool isInitialized_ = false;
};

class ReferenceDatabaseCollectionSO : public Engine::Asset {
public:
    const std::vector<ItemSO*>& Items() const { return items; }
    // "items": item asset names.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<ItemSO*> items;
};

// The authoring tool's collection of every item; the game only keeps its list tidy when told.
class ReferenceDatabaseCollectionAllSO : public ReferenceDatabaseCollectionSO {
public:
    static Engine::Event<ItemSO*>& AddDatabaseItem();
    static Engine::Event<ItemSO*>& RemoveDatabaseItem();
    static Engine::Event<>& RefreshDatabase();

    void OnEnable() override;
    void AddItem(ItemSO* item);
    void RemoveItem(ItemSO* item);
    void Refresh();

    std::vector<std::string> itemFolders{"Assets"};

private:
    // Held while the asset lives.
    Engine::Subscription onAdd_, onRemove_, onRefresh_;
};

class ReferenceDatabase : public SceneDatabase {
public:
    struct Wiring {
        std::vector<ReferenceDatabaseCollectionSO*> collections;
    };
    Wiring wiring;

protected:
    bool OnInitialize() override;
};

class ResourcesDatabase : public SceneDatabase {
public:
    struct Wiring {
        std::string itemsPath;
    };
    Wiring wiring;

protected:
    bool OnInitialize() override;
};

} // namespace InventorySystem
