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
    return inventory && _item && inventory->Contains(_item, _amount);
}

void ItemsPriceSO::Purchase(InventorySystem::InventorySO* inventory, std::function<void(bool)> onComplete) {
    const bool success = CanPurchase(inventory);
    if (success) inventory->Remove(_item, _amount);
    if (onComplete) onComplete(success);
}

std::string ItemsPriceSO::GetPriceString() const {
    return Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(_amount)) +
           " " + (_item ? _item->Glyph() : std::string());
}

void ItemsPriceSO::Load(const Engine::AssetReader& reader) {
    reader.Ref("item", _item);
    reader.Read("amount", _amount);
    if (!_item) reader.Fail("item", "must name the currency item");
    if (_amount < 0) reader.Fail("amount", "must not be negative");
}

void ShopItemSO::Load(const Engine::AssetReader& reader) {
    reader.Ref("price", _price);
    reader.Ref("content", _content);
    if (!_price) reader.Fail("price", "must name a price");
    if (!_content) reader.Fail("content", "must name an item");
}

void ItemSectionSO::Load(const Engine::AssetReader& reader) {
    reader.RefList("items", _items);
}

void SelectableSectionSO::Load(const Engine::AssetReader& reader) {
    ItemSectionSO::Load(reader);
    reader.Read("saveKey", _saveKey);
    reader.Ref("defaultItem", _defaultItem);
}

namespace {
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
} // namespace

ItemSO* SelectableSectionSO::GetSelectedItem() {
    return _selectedItem ? _selectedItem : LoadItem();
}

ItemSO* SelectableSectionSO::LoadItem() {
    if (Blank(_saveKey)) return _defaultItem;
    const int id = Corvex::Scripts::Systems::SaveManager::Load<int>(
        _saveKey, _defaultItem ? _defaultItem->StaticID() : 0);
    ItemSO* item = nullptr;
    _selectedItem = InventorySystem::InventoryUtility::TryGetItem(id, item) && item ? item : _defaultItem;
    return _selectedItem;
}

int SelectableSectionSO::GetSelectedItemIndex() {
    auto it = std::find(_items.begin(), _items.end(), GetSelectedItem());
    return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
}

void SelectableSectionSO::Select(ItemSO* item) {
    if (!item || item == _selectedItem) return;
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) return;
    OnSelected(item);
    OnChanged.Invoke();
}

void SelectableSectionSO::OnSelected(ItemSO* item) {
    _selectedItem = item;
    Save();
}

void SelectableSectionSO::Save() {
    if (!Blank(_saveKey) && _selectedItem)
        Corvex::Scripts::Systems::SaveManager::Save<int>(_saveKey, _selectedItem->StaticID());
}

} // namespace Tarvio::Collection
