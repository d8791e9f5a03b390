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
    std::string _saveKey = "shop";
    InventorySystem::InventorySO* _inventory = nullptr;
    std::vector<ShopItemSO*> _items;
    Engine::UI::Text* _priceString = nullptr;
    UI::Buttons::Button* _nextItemButton = nullptr;
    UI::Buttons::Button* _previousItemButton = nullptr;
    UI::Buttons::Button* _purchaseButton = nullptr;
    Engine::GameObject* _unlockedContent = nullptr;
    Engine::GameObject* _lockedContent = nullptr;
    UISelectedArrayElementDisplay* _selectedArrayElementDisplay = nullptr;
    Channels::ItemChannelSO* _onItemSelected = nullptr;
    Channels::ItemChannelSO* _onCarUnlocked = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowNext() { ChangeSelectedVehicle(1); }
    void ShowPrevious() { ChangeSelectedVehicle(-1); }
    void PurchaseSelected();
    void Refresh();
    void ChangeSelectedVehicle(int offset);
    // The stock's item at the selected index modulo the stock (-1 is the last); null without stock.
    ShopItemSO* GetSelectedItem() const;
    int SelectedIndex() const { return _selectedIndex; }
    int LastValidIndex() const { return _lastValidIndex; }

private:
    bool Owns(const InventorySystem::ItemSO* item) const;

    int _selectedIndex = 0;
    int _lastValidIndex = 0;
};

} // namespace Tarvio::Collection
