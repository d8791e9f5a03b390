#include "Runtime/UI/Shop/Shop.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ScreenVisits.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Collection/Shop/ShopAssets.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/UI/Shop/ShopDisplays.h"

#include <algorithm>
#include <limits>

namespace Tarvio::Collection {

using Corvex::Scripts::Systems::SaveManager;
using InventorySystem::InventorySO;

void Shop::Awake() {
    if (wiring.selectedArrayElementDisplay)
        wiring.selectedArrayElementDisplay->SetMax(static_cast<int>(wiring.items.size()));
    ChangeSelectedVehicle(SaveManager::Load<int>(wiring.saveKey, 0));
}

void Shop::OnEnable() {
    if (wiring.nextItemButton) wiring.nextItemButton->OnClick().Add({this, &Shop::ShowNext});
    if (wiring.previousItemButton) wiring.previousItemButton->OnClick().Add({this, &Shop::ShowPrevious});
    if (wiring.purchaseButton) wiring.purchaseButton->OnClick().Add({this, &Shop::PurchaseSelected});
    if (wiring.inventory) wiring.inventory->Register(InventorySO::ChangedAction(this, &Shop::Refresh));
    Refresh();
}

void Shop::OnDisable() {
    if (wiring.nextItemButton) wiring.nextItemButton->OnClick().Remove({this, &Shop::ShowNext});
    if (wiring.previousItemButton) wiring.previousItemButton->OnClick().Remove({this, &Shop::ShowPrevious});
    if (wiring.purchaseButton) wiring.purchaseButton->OnClick().Remove({this, &Shop::PurchaseSelected});
    if (wiring.inventory) wiring.inventory->Unregister(InventorySO::ChangedAction(this, &Shop::Refresh));
}

ShopItemSO* Shop::GetSelectedItem() const {
    if (wiring.items.empty()) return nullptr;
    const int count = static_cast<int>(wiring.items.size());
    return wiring.items[static_cast<size_t>(((selectedIndex_ % count) + count) % count)];
}

bool Shop::Owns(const InventorySystem::ItemSO* item) const {
    return wiring.inventory && item && wiring.inventory->Contains(item, 1);
}

void Shop::ChangeSelectedVehicle(int offset) {
    if (offset != 0) Engine::ScreenVisits::Reached("shop");
    // A stored index at the end of the int range stays there rather than wrapping.
    selectedIndex_ = static_cast<int>(std::clamp<long long>(static_cast<long long>(selectedIndex_) + offset,
                                                            std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max()));
    ShopItemSO* selected = GetSelectedItem();
    if (!selected) return;
    if (wiring.onItemSelected) wiring.onItemSelected->Raise(selected->Content());
    if (Owns(selected->Content())) {
        lastValidIndex_ = selectedIndex_;
        SaveManager::Save<int>(wiring.saveKey, selectedIndex_);
    }
    Refresh();
}

void Shop::Refresh() {
    ShopItemSO* selected = GetSelectedItem();
    const int count = static_cast<int>(wiring.items.size());
    if (wiring.nextItemButton) wiring.nextItemButton->SetInteractable(selectedIndex_ < count - 1);
    if (wiring.previousItemButton) wiring.previousItemButton->SetInteractable(selectedIndex_ > 0);
    if (!selected) return;
    if (wiring.priceString && selected->Price())
        wiring.priceString->SetText(selected->Price()->GetPriceString());
    const bool owned = Owns(selected->Content());
    if (wiring.purchaseButton)
        wiring.purchaseButton->SetInteractable(!owned && selected->Price() &&
                                               selected->Price()->CanPurchase(wiring.inventory));
    if (wiring.selectedArrayElementDisplay)
        wiring.selectedArrayElementDisplay->SetSelectedItem(selectedIndex_);
    if (wiring.unlockedContent) wiring.unlockedContent->SetActive(owned);
    if (wiring.lockedContent) wiring.lockedContent->SetActive(!owned);
}

void Shop::PurchaseSelected() {
    Engine::ScreenVisits::Reached("shop");
    ShopItemSO* selected = GetSelectedItem();
    if (!selected || !selected->Price() || Owns(selected->Content())) return;
    InventorySystem::ItemSO* bought = selected->Content();
    selected->Price()->Purchase(wiring.inventory, [this, bought](bool success) {
        if (!success) return;
        wiring.inventory->Add(bought, 1);
        if (wiring.onCarUnlocked) wiring.onCarUnlocked->Raise(bought);
        ShopItemSO* now = GetSelectedItem();
        if (now && Owns(now->Content())) {
            lastValidIndex_ = selectedIndex_;
            SaveManager::Save<int>(wiring.saveKey, selectedIndex_);
            if (wiring.onItemSelected) wiring.onItemSelected->Raise(now->Content());
        }
    });
}

} // namespace Tarvio::Collection
