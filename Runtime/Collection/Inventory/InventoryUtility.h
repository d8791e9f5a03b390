// The process-wide item database that resolves item ids (static or dynamic) to items, installed
// by a database component of the scene while it is enabled, and the random instance ids.
#pragma once

namespace InventorySystem {

class ItemSO;

class IInventoryDatabase {
public:
    virtual ~IInventoryDatabase() = default;
    virtual ItemSO* GetItem(int id) = 0;
    virtual bool TryGetItem(int id, ItemSO*& item) = 0;
    virtual void AddItem(ItemSO* item) = 0;
};

class InventoryUtility {
public:
    static void SetDatabase(IInventoryDatabase* database);
    // Only when `database` is the installed one.
    static void RemoveDatabase(IInventoryDatabase* database);
    static void RemoveDatabase();
    // Nothing (with a warning) without a database.
    static ItemSO* GetItem(int id);
    static bool TryGetItem(int id, ItemSO*& item);
    static void AddItemToDatabase(ItemSO* item);
    static int GetID();
    static bool IsInitialized();
};

} // namespace InventorySystem
