// The shop: pages through its stock, shows the selected item's price and whether it is owned,
// buys it with the currency held in the same inventory, and remembers the last owned selection
// in the save store. Paging stops at both ends of the stock.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/UI/Buttons/Button.h"

#include <string>
#include <vector>

namespace InventorySystem {
class InventorySO;
class ItemSO;
} // namespace InventorySystem

namespace Tarvio::Collection {

class ShopItemSO;
class UISelectedArrayElementDisplay;

class Shop : public Engine::Component {
public:
    struct Wiring {
        std::string saveKey = "shop";
        InventorySystem::InventorySO* inventory = nullptr;
        std::vector<ShopItemSO*> items;
        Engine::UI::Text* priceString = nullptr;
        UI::Buttons::Button* nextItemButton = nullptr;
        UI::Buttons::Button* previousItemButton = nullptr;
        UI::Buttons::Button* purchaseButton = nullptr;
        Engine::GameObject* unlockedContent = nullptr;
        Engine::GameObject* lockedContent = nullptr;
        Engine::Optional<UISelectedArrayElementDisplay*> selectedArrayElementDisplay = nullptr;
        Channels::ItemChannelSO* onItemSelected = nullptr;
        Channels::ItemChannelSO* onCarUnlocked = nullptr;
    };
    Wiring wiring;

    void Awake() override;
    void OnEnable() override;

    void ShowNext() { ChangeSelectedVehicle(1); }
    void ShowPrevious() { ChangeSelectedVehicle(-1); }
    void PurchaseSelected();
    void Refresh();
    void ChangeSelectedVehicle(int offset);
    // The stock's item at the selected index modulo the stock (-1 is the last); null without stock.
    ShopItemSO* GetSelectedItem() const;
    int SelectedIndex() const { return selectedIndex_; }
    int LastValidIndex() const { return lastValidIndex_; }

private:
    bool Owns(const InventorySystem::ItemSO* item) const;

    int selectedIndex_ = 0;
    int lastValidIndex_ = 0;
};

} // namespace Tarvio::Collection
