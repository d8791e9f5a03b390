/*
 * Draws an inventory amount, a row of selection dots and an animated stat. The amount is rewritten
 * whenever the inventory reports a change. The dots are rebuilt when their number changes and
 * otherwise just restyled, so SetMax has to come before SetSelectedItem. The stat animates towards
 * its new value and remembers it as the start of the next animation.
 */
#include "Runtime/Collection/Shop/ShopDisplays.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::Collection {

using InventorySystem::InventorySO;

void UIInventoryItemDisplay::OnEnable() {
    if (_inventory) _inventory->Register(InventorySO::ChangedAction(this, &UIInventoryItemDisplay::Refresh));
    Refresh();
}

void UIInventoryItemDisplay::OnDisable() {
    if (_inventory)
        _inventory->Unregister(InventorySO::ChangedAction(this, &UIInventoryItemDisplay::Refresh));
}

void UIInventoryItemDisplay::Refresh() {
    if (!_amountText || !_inventory) return;
    // Amounts are shown as the float they are formatted from.
    auto shown = [](int64_t amount) {
        return Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(amount));
    };
    std::string text = shown(_inventory->GetAmount(_item));
    // `_mode` is a set of flags tested one by one, so the limit and the glyph can be shown
    // together.
    if (_mode & static_cast<int>(ItemDisplayMode::ShowMax))
        text.append("/").append(shown(_inventory->GetLimit(_item)));
    if (_mode & static_cast<int>(ItemDisplayMode::ShowGlyph))
        if (auto* item = dynamic_cast<const InventorySystem::StaticItemSO*>(_item))
            text.append("/").append(item->Glyph());
    _amountText->SetText(text);
}

void UISelectedArrayElementDisplay::SetMax(int max) {
    // An unchanged count keeps the existing dots together with their selection.
    if (max == _max) return;
    _max = max;
    RegenerateImages();
}

void UISelectedArrayElementDisplay::RegenerateImages() {
    for (auto* image : _images)
        if (image) Engine::Object::Destroy(image->GetGameObject());
    // The list must be emptied along with the objects, or SetSelectedItem would reach destroyed
    // images.
    _images.clear();
    for (int i = 0; i < _max; ++i) {
        Engine::GameObject* dot = _imagePrefab.Instantiate(GetTransform());
        auto* image = dot ? dot->GetComponent<Engine::UI::Image>() : nullptr;
        if (!image) continue;
        image->SetSprite(_normal);
        image->SetColor(_normalColor);
        // Centres the row on x = 0: with 4 dots and a spacing of 20 they stand at -30, -10, 10 and
        // 30.
        if (auto* rect = dot->GetComponent<Engine::UI::RectTransform>())
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(_max - 1) * 0.5f) * _spacing, 0.f});
        _images.push_back(image);
    }
}

// Restyles the whole row, so the dot selected before loses its mark. An index outside the row
// leaves all dots normal.
void UISelectedArrayElementDisplay::SetSelectedItem(int index) {
    for (size_t i = 0; i < _images.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        _images[i]->SetSprite(selected ? _selected : _normal);
        _images[i]->SetColor(selected ? _selectedColor : _normalColor);
    }
}

void UIStatDisplay::Refresh(int value, float percent) {
    // The running animation is stopped first, or two of them would drive the same fill and text.
    _tween.Kill();
    _tween = Engine::Sequence::Create();
    if (_fillImage) {
        Engine::UI::Image* fill = _fillImage;
        // Everything is inserted at time 0 with the same length, so fill, colour and number move
        // together for 0.3 seconds. The lambdas capture the local pointer rather than `this`.
        _tween.Insert(0.f, Engine::Tweens::To([fill] { return fill->FillAmount(); },
                                              [fill](float v) { fill->SetFillAmount(v); }, percent, 0.3f)
                               .SetEase(_ease));
        _tween.Insert(0.f, Engine::Tweens::To([fill] { return fill->GetColor(); },
                                              [fill](Engine::Color c) { fill->SetColor(c); },
                                              _fillGradient.Evaluate(percent), 0.3f)
                               .SetEase(_ease));
    }
    if (_valueText) {
        Engine::UI::Text* text = _valueText;
        // `from` is a copy taken now, so the assignment to `_lastValue` below does not move the
        // start. After Refresh with 40, a call with 55 counts from 40 to 55.
        _tween.Insert(0.f,
                      Engine::Tweens::To([from = _lastValue] { return from; },
                                         [text](int v) { text->SetText(std::to_string(v)); }, value, 0.3f)
                          .SetEase(_ease));
    }
    // Stores the target, not the number on screen, so a count that was cut short is followed by
    // one starting at its target.
    _lastValue = value;
}

} // namespace Tarvio::Collection
