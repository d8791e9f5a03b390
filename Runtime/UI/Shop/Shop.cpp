/*
 * Moves a selected index through the stock and keeps the buttons, price and ownership display in
 * step with it. Paging and the restored save both go through ChangeSelectedVehicle, which
 * announces the item, saves the index if the item is owned and ends in Refresh. Inventory changes
 * also lead to Refresh, so the purchase button follows the balance. A purchase finishes in a
 * callback that adds the item and then checks the selection again.
 */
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

void Shop::Awake() {
    if (wiring.selectedArrayElementDisplay)
        wiring.selectedArrayElementDisplay->SetMax(static_cast<int>(wiring.items.size()));
    // The saved index is applied as an offset from the initial 0, so restoring takes the same path
    // as paging. The dots must exist by now, since Refresh highlights one of them.
    ChangeSelectedVehicle(SaveManager::Load<int>(wiring.saveKey, 0));
}

void Shop::OnEnable() {
    ListenWhileEnabled(&wiring.nextItemButton->OnClick(), &Shop::ShowNext);
    ListenWhileEnabled(&wiring.previousItemButton->OnClick(), &Shop::ShowPrevious);
    ListenWhileEnabled(&wiring.purchaseButton->OnClick(), &Shop::PurchaseSelected);
    ListenWhileEnabled(wiring.inventory, &Shop::Refresh);
    Refresh();
}

ShopItemSO* Shop::GetSelectedItem() const {
    if (wiring.items.empty()) return nullptr;
    const int count = static_cast<int>(wiring.items.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 5 items,
    // -1 gives -1, then 4, the last item; 7 gives 2.
    return wiring.items[static_cast<size_t>(((selectedIndex_ % count) + count) % count)];
}

bool Shop::Owns(const InventorySystem::ItemSO* item) const {
    return item && wiring.inventory->Contains(item, 1);
}

void Shop::ChangeSelectedVehicle(int offset) {
    if (offset != 0) Engine::ScreenVisits::Reached("shop");
    // A stored index at the end of the int range stays there rather than wrapping.
    selectedIndex_ = static_cast<int>(std::clamp<long long>(static_cast<long long>(selectedIndex_) + offset,
                                                            std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max()));
    ShopItemSO* selected = GetSelectedItem();
    if (!selected) return;
    wiring.onItemSelected->Raise(selected->Content());
    // An item that is not owned can be looked at but is not remembered: with items 0 and 2 owned,
    // paging from 2 to 3 leaves 2 in the save, and the next start returns there.
    if (Owns(selected->Content())) {
        lastValidIndex_ = selectedIndex_;
        SaveManager::Save<int>(wiring.saveKey, selectedIndex_);
    }
    Refresh();
}

void Shop::Refresh() {
    ShopItemSO* selected = GetSelectedItem();
    const int count = static_cast<int>(wiring.items.size());
    // The end stops live here, in the buttons, and compare the raw index, not the wrapped one: at
    // -1 only Next works. An empty stock turns both off, as 0 is not below -1.
    wiring.nextItemButton->SetInteractable(selectedIndex_ < count - 1);
    wiring.previousItemButton->SetInteractable(selectedIndex_ > 0);
    if (!selected) return;
    if (selected->Price()) wiring.priceString->SetText(selected->Price()->GetPriceString());
    const bool owned = Owns(selected->Content());
    wiring.purchaseButton->SetInteractable(!owned && selected->Price() &&
                                           selected->Price()->CanPurchase(wiring.inventory));
    if (wiring.selectedArrayElementDisplay)
        wiring.selectedArrayElementDisplay->SetSelectedItem(selectedIndex_);
    wiring.unlockedContent->SetActive(owned);
    wiring.lockedContent->SetActive(!owned);
}

void Shop::PurchaseSelected() {
    Engine::ScreenVisits::Reached("shop");
    ShopItemSO* selected = GetSelectedItem();
    // Checked again at the click, so an item that is already owned or has no price is not charged
    // for.
    if (!selected || !selected->Price() || Owns(selected->Content())) return;
    InventorySystem::ItemSO* bought = selected->Content();
    // The item is fixed at the click, because the selection may have moved by the time the answer
    // comes.
    selected->Price()->Purchase(wiring.inventory, [this, bought](bool success) {
        if (!success) return;
        // The item goes in before the check below, so that Owns can see it. If the player has
        // moved on to an item not owned, the purchase still counts but the saved selection stays.
        wiring.inventory->Add(bought, 1);
        wiring.onCarUnlocked->Raise(bought);
        ShopItemSO* now = GetSelectedItem();
        if (now && Owns(now->Content())) {
            lastValidIndex_ = selectedIndex_;
            SaveManager::Save<int>(wiring.saveKey, selectedIndex_);
            wiring.onItemSelected->Raise(now->Content());
        }
    });
}

} // namespace Tarvio::Collection
