/*
 * Gives the inventory code one shared access point to the item database, held as a plain pointer
 * that is set and cleared here but not owned. Without a database, lookups warn and yield null,
 * while adding an item silently does nothing.
 */
#include "Runtime/Collection/Inventory/InventoryUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <random>

namespace InventorySystem {

namespace {
// Returned by reference so that callers can assign it; the local static is ready even when first
// used during static initialization.
IInventoryDatabase*& Database() {
    static IInventoryDatabase* database = nullptr;
    return database;
}
} // namespace

void InventoryUtility::SetDatabase(IInventoryDatabase* database) {
    Database() = database;
}

// Clears only the database in use: after A is replaced by B, removing A leaves B in place.
void InventoryUtility::RemoveDatabase(IInventoryDatabase* database) {
    if (database == Database()) RemoveDatabase();
}

void InventoryUtility::RemoveDatabase() {
    Database() = nullptr;
}

ItemSO* InventoryUtility::GetItem(int id) {
    if (!Database()) {
        Engine::Log::Warning("Inventory database is not initialized!");
        return nullptr;
    }
    return Database()->GetItem(id);
}

bool InventoryUtility::TryGetItem(int id, ItemSO*& item) {
    // Cleared first, so a caller that ignores the result still gets null when there is no
    // database.
    item = nullptr;
    if (!Database()) {
        Engine::Log::Warning("Inventory database is not initialized!");
        return false;
    }
    return Database()->TryGetItem(id, item);
}

void InventoryUtility::AddItemToDatabase(ItemSO* item) {
    if (Database()) Database()->AddItem(item);
}

// The 32 random bits are taken as an int, so ids may be negative, and no check for duplicates is
// made.
int InventoryUtility::GetID() {
    // Instance ids only need to be unlikely to meet; they never steer the game's seeded play.
    static std::mt19937 engine{std::random_device{}()};
    return static_cast<int>(engine());
}

bool InventoryUtility::IsInitialized() {
    return Database() != nullptr;
}

} // namespace InventorySystem

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 330,
                                           "InventorySystem::InventoryUtility",
                                           &InventorySystem::InventoryUtility::RemoveDatabase};
} // namespace
