/*
 * Keeps one index into the stock and derives what is shown from it. Paging moves the index,
 * announces the item, saves the index if the item is owned and ends in Refresh, which also runs
 * when the inventory changes. A purchase goes through the price's callback, which adds the item,
 * announces the unlock, and then saves and announces the current selection if that is owned.
 */
#include "Runtime/Collection/Shop/Shop.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Collection/Shop/ShopAssets.h"
#include "Runtime/Collection/Shop/ShopDisplays.h"
#include "Runtime/Framework/Save/SaveManager.h"

namespace Tarvio::Collection {

using Corvex::Scripts::Systems::SaveManager;
using InventorySystem::InventorySO;

void Shop::Awake() {
    // The dots must exist before the selection below marks one of them.
    if (_selectedArrayElementDisplay) _selectedArrayElementDisplay->SetMax(static_cast<int>(_items.size()));
    // The index is still 0 here, so the stored index used as an offset lands on itself: 0 + 3 = 3.
    ChangeSelectedVehicle(SaveManager::Load<int>(_saveKey, 0));
}

void Shop::OnEnable() {
    if (_nextItemButton) _nextItemButton->OnClick().Add({this, &Shop::ShowNext});
    if (_previousItemButton) _previousItemButton->OnClick().Add({this, &Shop::ShowPrevious});
    if (_purchaseButton) _purchaseButton->OnClick().Add({this, &Shop::PurchaseSelected});
    if (_inventory) _inventory->Register(InventorySO::ChangedAction(this, &Shop::Refresh));
    // Inventory changes made while disabled were not heard, so the display is brought up to date.
    Refresh();
}

void Shop::OnDisable() {
    if (_nextItemButton) _nextItemButton->OnClick().Remove({this, &Shop::ShowNext});
    if (_previousItemButton) _previousItemButton->OnClick().Remove({this, &Shop::ShowPrevious});
    if (_purchaseButton) _purchaseButton->OnClick().Remove({this, &Shop::PurchaseSelected});
    if (_inventory) _inventory->Unregister(InventorySO::ChangedAction(this, &Shop::Refresh));
}

ShopItemSO* Shop::GetSelectedItem() const {
    if (_items.empty()) return nullptr;
    const int count = static_cast<int>(_items.size());
    // The second modulo handles negative indices: with 5 items, -1 % 5 is -1, plus 5 is 4, the
    // last item.
    return _items[static_cast<size_t>(((_selectedIndex % count) + count) % count)];
}

bool Shop::Owns(const InventorySystem::ItemSO* item) const {
    return _inventory && item && _inventory->Contains(item, 1);
}

void Shop::ChangeSelectedVehicle(int offset) {
    _selectedIndex += offset;
    ShopItemSO* selected = GetSelectedItem();
    if (!selected) return;
    // Raised for items not owned too, so listeners have to check ownership themselves.
    if (_onItemSelected) _onItemSelected->Raise(selected->Content());
    // Browsing past an item not owned leaves the saved index alone, so the next start opens on the
    // last owned selection.
    if (Owns(selected->Content())) {
        _lastValidIndex = _selectedIndex;
        SaveManager::Save<int>(_saveKey, _selectedIndex);
    }
    Refresh();
}

void Shop::Refresh() {
    ShopItemSO* selected = GetSelectedItem();
    const int count = static_cast<int>(_items.size());
    // Set before the null check so that an empty stock turns both buttons off: 0 < -1 and 0 > 0
    // are both false.
    if (_nextItemButton) _nextItemButton->SetInteractable(_selectedIndex < count - 1);
    if (_previousItemButton) _previousItemButton->SetInteractable(_selectedIndex > 0);
    if (!selected) return;
    if (_priceString && selected->Price()) _priceString->SetText(selected->Price()->GetPriceString());
    const bool owned = Owns(selected->Content());
    if (_purchaseButton)
        _purchaseButton->SetInteractable(!owned && selected->Price() &&
                                         selected->Price()->CanPurchase(_inventory));
    if (_selectedArrayElementDisplay) _selectedArrayElementDisplay->SetSelectedItem(_selectedIndex);
    if (_unlockedContent) _unlockedContent->SetActive(owned);
    if (_lockedContent) _lockedContent->SetActive(!owned);
}

void Shop::PurchaseSelected() {
    ShopItemSO* selected = GetSelectedItem();
    if (!selected || !selected->Price() || Owns(selected->Content())) return;
    // Remembered now because a price may answer later, when the player has paged on; the callback
    // must add the item that was paid for, not the one then selected.
    InventorySystem::ItemSO* bought = selected->Content();
    selected->Price()->Purchase(_inventory, [this, bought](bool success) {
        if (!success) return;
        // Added before the events are raised, so listeners that check ownership already find the
        // item.
        _inventory->Add(bought, 1);
        if (_onCarUnlocked) _onCarUnlocked->Raise(bought);
        ShopItemSO* now = GetSelectedItem();
        if (now && Owns(now->Content())) {
            _lastValidIndex = _selectedIndex;
            SaveManager::Save<int>(_saveKey, _selectedIndex);
            if (_onItemSelected) _onItemSelected->Raise(now->Content());
        }
    });
}

} // namespace Tarvio::Collection
