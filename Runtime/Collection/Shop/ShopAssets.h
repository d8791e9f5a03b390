// The shop's settings assets: a shop item pairs what the player receives with its price; a
// price in items is paid from the same inventory in a currency item; sections group items, and
// a selectable section remembers one selected item in the save store.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace InventorySystem {
class InventorySO;
class ItemSO;
class StaticItemSO;
} // namespace InventorySystem

namespace Tarvio::Collection {

class PriceSO : public Engine::Asset {
public:
    // Reports through `onComplete` (when given); synchronous for prices in items.
    virtual void Purchase(InventorySystem::InventorySO* inventory, std::function<void(bool)> onComplete) = 0;
    virtual bool CanPurchase(const InventorySystem::InventorySO* inventory) const = 0;
    virtual std::string GetPriceString() const = 0;
};

class ItemsPriceSO : public PriceSO {
public:
    void Purchase(InventorySystem::InventorySO* inventory, std::function<void(bool)> onComplete) override;
    bool CanPurchase(const InventorySystem::InventorySO* inventory) const override;
    // "1 200 ¢": the amount and the currency's glyph.
    std::string GetPriceString() const override;
    // "item" (a static item's asset name), "amount" (0 or more).
    void Load(const Engine::AssetReader& reader) override;

    InventorySystem::StaticItemSO* item = nullptr;
    int amount = 0;
};

class ShopItemSO : public Engine::Asset {
public:
    PriceSO* Price() const { return price; }
    InventorySystem::ItemSO* Content() const { return content; }
    template <class T> T* GetContent() const { return dynamic_cast<T*>(content); }
    // "price", "content" (asset names, both required).
    void Load(const Engine::AssetReader& reader) override;

    PriceSO* price = nullptr;
    InventorySystem::ItemSO* content = nullptr;
};

class ItemSectionSO : public Engine::Asset {
public:
    const std::vector<InventorySystem::ItemSO*>& Items() const { return items; }
    // "items": item asset names.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<InventorySystem::ItemSO*> items;
};

class SelectableSectionSO : public ItemSectionSO {
public:
    InventorySystem::ItemSO* GetSelectedItem();
    int GetSelectedItemIndex();
    template <class T> T* GetSelectedItem() { return dynamic_cast<T*>(GetSelectedItem()); }
    template <class T> bool TryGetSelectedItem(T*& out) {
        out = GetSelectedItem<T>();
        return out != nullptr;
    }
    void Select(InventorySystem::ItemSO* item);
    void Save();
    InventorySystem::ItemSO* LoadItem();
    // Also "saveKey" and "defaultItem".
    void Load(const Engine::AssetReader& reader) override;

    std::string saveKey;
    InventorySystem::ItemSO* defaultItem = nullptr;
    Engine::Event<> OnChanged;

protected:
    virtual void OnSelected(InventorySystem::ItemSO* item);

private:
    InventorySystem::ItemSO* selectedItem_ = nullptr;
};

} // namespace Tarvio::Collection
