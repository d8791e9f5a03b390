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
    struct Wiring {
        int mode = 0; // ItemDisplayMode flags
        InventorySystem::InventorySO* inventory = nullptr;
        InventorySystem::ItemSO* item = nullptr;
        Engine::UI::Text* amountText = nullptr;
    };
    Wiring wiring;

    void OnEnable() override;
    void Refresh();
};

class UISelectedArrayElementDisplay : public Engine::Component {
public:
    struct Wiring {
        std::shared_ptr<const Engine::UI::Sprite> normal;
        std::shared_ptr<const Engine::UI::Sprite> selected;
        // Tints of the two states (the dots are drawn from plain shapes).
        Engine::Color normalColor = Engine::Color::White();
        Engine::Color selectedColor = Engine::Color::White();
        Engine::ObjectTemplate imagePrefab;
        // Canvas units between the dots' centres; they stand in a row centred on this element.
        float spacing = 28.f;
    };
    Wiring wiring;

    void SetMax(int max);
    void SetSelectedItem(int index);
    void RegenerateImages();
    const std::vector<Engine::UI::Image*>& Images() const { return images_; }

private:
    int max_ = 0;
    std::vector<Engine::UI::Image*> images_;
};

class UIStatDisplay : public Engine::Component {
public:
    struct Wiring {
        Engine::Ease ease = Engine::Ease::InOutQuad;
        Engine::UI::Text* valueText = nullptr;
        Engine::UI::Image* fillImage = nullptr;
        Engine::Gradient fillGradient;
    };
    Wiring wiring;

    void Refresh(int value, float percent);
    void OnDestroy() override { tween_.Kill(); }

private:
    int lastValue_ = 0;
    Engine::Sequence tween_;
};

class UIShopItemDisplay : public UI::UIDisplay<ShopItemSO*> {
protected:
    void OnRefresh(ShopItemSO*) override {}
};

} // namespace Tarvio::Collection
