/*
 * Loads shop items, prices and sections from asset data, pays item prices out of an inventory, and
 * keeps a section's chosen item in the save store. A purchase asks CanPurchase before it removes
 * anything, so a refused one leaves the inventory as it was. A section resolves its selection on
 * demand: GetSelectedItem goes through LoadItem until an item is cached, and Select updates the
 * cache and the save before it tells listeners.
 */
#include "Runtime/Collection/Shop/ShopAssets.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>
#include <cctype>

namespace Tarvio::Collection {

TARVIO_REGISTER_ASSET(ItemsPriceSO);
TARVIO_REGISTER_ASSET(ShopItemSO);
TARVIO_REGISTER_ASSET(ItemSectionSO);
TARVIO_REGISTER_ASSET(SelectableSectionSO);

using InventorySystem::ItemSO;

bool ItemsPriceSO::CanPurchase(const InventorySystem::InventorySO* inventory) const {
    return inventory && item && inventory->Contains(item, amount);
}

void ItemsPriceSO::Purchase(InventorySystem::InventorySO* inventory, std::function<void(bool)> onComplete) {
    const bool success = CanPurchase(inventory);
    // The price is removed before the callback runs, so a callback that reads the inventory sees
    // it already paid.
    if (success) inventory->Remove(item, amount);
    if (onComplete) onComplete(success);
}

std::string ItemsPriceSO::GetPriceString() const {
    return Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(amount)) + " " +
           (item ? item->Glyph() : std::string());
}

void ItemsPriceSO::Load(const Engine::AssetReader& reader) {
    reader.Ref("item", item);
    reader.Read("amount", amount);
    if (!item) reader.Fail("item", "must name the currency item");
    if (amount < 0) reader.Fail("amount", "must not be negative");
}

void ShopItemSO::Load(const Engine::AssetReader& reader) {
    reader.Ref("price", price);
    reader.Ref("content", content);
    if (!price) reader.Fail("price", "must name a price");
    if (!content) reader.Fail("content", "must name an item");
}

void ItemSectionSO::Load(const Engine::AssetReader& reader) {
    reader.RefList("items", items);
}

void SelectableSectionSO::Load(const Engine::AssetReader& reader) {
    ItemSectionSO::Load(reader);
    reader.Read("saveKey", saveKey);
    reader.Ref("defaultItem", defaultItem);
}

namespace {
bool Blank(const std::string& text) {
    // isspace is undefined for negative values, hence the unsigned char. Empty text counts as
    // blank, because all_of holds on an empty range.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
} // namespace

ItemSO* SelectableSectionSO::GetSelectedItem() {
    return selectedItem_ ? selectedItem_ : LoadItem();
}

ItemSO* SelectableSectionSO::LoadItem() {
    // Without a usable key the default is returned but not cached, so a later change to
    // defaultItem still shows until something is selected.
    if (Blank(saveKey)) return defaultItem;
    const int id =
        Corvex::Scripts::Systems::SaveManager::Load<int>(saveKey, defaultItem ? defaultItem->StaticID() : 0);
    ItemSO* item = nullptr;
    // A saved id that no longer resolves to an item falls back to the default, and the result is
    // cached either way.
    selectedItem_ = InventorySystem::InventoryUtility::TryGetItem(id, item) && item ? item : defaultItem;
    return selectedItem_;
}

// Gives -1 when the selection is not in this section; LoadItem does not check a saved item against
// the list.
int SelectableSectionSO::GetSelectedItemIndex() {
    auto it = std::find(items.begin(), items.end(), GetSelectedItem());
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void SelectableSectionSO::Select(ItemSO* item) {
    // This compares with the cache alone, so before the first load even the saved item counts as a
    // change.
    if (!item || item == selectedItem_) return;
    if (std::find(items.begin(), items.end(), item) == items.end()) return;
    OnSelected(item);
    OnChanged.Invoke();
}

void SelectableSectionSO::OnSelected(ItemSO* item) {
    selectedItem_ = item;
    Save();
}

void SelectableSectionSO::Save() {
    if (!Blank(saveKey) && selectedItem_)
        Corvex::Scripts::Systems::SaveManager::Save<int>(saveKey, selectedItem_->StaticID());
}

} // namespace Tarvio::Collection
