// Keeps the player's inventory (coins and bought items) across restarts: restores it from the
// save store when enabled, after the item database is installed, and writes it under one key
// whenever it changes. A stored inventory that cannot be read is reported, kept aside under a
// key of its own, and the game starts with an empty inventory.
#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace InventorySystem {

class InventorySO;

class PlayerInventoryStore : public Engine::Component {
public:
    struct Wiring {
        InventorySO* inventory = nullptr;
        std::string saveKey = "PlayerInventory";
    } wiring;

    void OnEnable() override;

    // Where an unreadable stored inventory is kept.
    static std::string AsideKey(const std::string& saveKey) { return saveKey + ".unreadable"; }

private:
    void Restore();
    void Write();
};

} // namespace InventorySystem
