// The shop's displays: an amount label bound to an inventory, a row of dots with the selected
// one highlighted, an animated stat bar, and the (empty) shop item display hook.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/Displays/UIDisplay.h"

#include <memory>
#include <vector>

namespace InventorySystem {
class InventorySO;
class ItemSO;
} // namespace InventorySystem

namespace Tarvio::Collection {

class ShopItemSO;

enum class ItemDisplayMode : int { None = 0, ShowMax = 1, ShowGlyph = 2 };

class UIInventoryItemDisplay : public Engine::Component {
public:
    int _mode = 0; // ItemDisplayMode flags
    InventorySystem::InventorySO* _inventory = nullptr;
    InventorySystem::ItemSO* _item = nullptr;
    Engine::UI::Text* _amountText = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

class UISelectedArrayElementDisplay : public Engine::Component {
public:
    std::shared_ptr<const Engine::UI::Sprite> _normal;
    std::shared_ptr<const Engine::UI::Sprite> _selected;
    // Tints of the two states (the dots are drawn from plain shapes).
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _selectedColor = Engine::Color::White();
    Engine::ObjectTemplate _imagePrefab;
    // Canvas units between the dots' centres; they stand in a row centred on this element.
    float _spacing = 28.f;

    void SetMax(int max);
    void SetSelectedItem(int index);
    void RegenerateImages();
    const std::vector<Engine::UI::Image*>& Images() const { return _images; }

private:
    int _max = 0;
    std::vector<Engine::UI::Image*> _images;
};

class UIStatDisplay : public Engine::Component {
public:
    Engine::Ease _ease = Engine::Ease::InOutQuad;
    Engine::UI::Text* _valueText = nullptr;
    Engine::UI::Image* _fillImage = nullptr;
    Engine::Gradient _fillGradient;

    void Refresh(int value, float percent);
    void OnDestroy() override { _tween.Kill(); }

private:
    int _lastValue = 0;
    Engine::Sequence _tween;
};

class UIShopItemDisplay : public UI::UIDisplay<ShopItemSO*> {
protected:
    void OnRefresh(ShopItemSO*) override {}
};

} // namespace Tarvio::Collection
