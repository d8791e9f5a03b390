/*
 * Loads the stored inventory into the wired one when enabled and from then on saves it again on a
 * change. The stored data goes through a local InventoryData first, so a failed conversion leaves
 * the wired inventory untouched.
 */
#include "Runtime/Collection/Inventory/PlayerInventoryStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Collection/Inventory/InventorySO.h"

#include <exception>

namespace InventorySystem {

void PlayerInventoryStore::OnEnable() {
    // Restoring comes before listening, so a change notice raised while the stored data is loaded
    // does not reach Write.
    Restore();
    ListenWhileEnabled(wiring.inventory, &PlayerInventoryStore::Write);
}

void PlayerInventoryStore::Restore() {
    Engine::SaveStore& store = Engine::SaveStore::Main();
    if (!store.HasKey(wiring.saveKey)) return;
    const nlohmann::json stored = store.GetJson(wiring.saveKey, nlohmann::json());
    InventoryData data;
    try {
        data = stored.get<InventoryData>();
    } catch (const std::exception& e) {
        const std::string aside = AsideKey(wiring.saveKey);
        // The copy is made now because the next Write replaces the value under the save key.
        store.SetJson(aside, stored);
        Engine::Log::Error(
            store.File().string() + ": \"" + wiring.saveKey + "\" is not a readable inventory (" + e.what() +
                "); starting with an empty inventory, the stored one is kept as \"" + aside + "\"",
            this);
        return;
    }
    wiring.inventory->Deserialize(data);
}

void PlayerInventoryStore::Write() {
    Engine::SaveStore::Main().SetJson(wiring.saveKey, nlohmann::json(wiring.inventory->Serialize()));
}

} // namespace InventorySystem
