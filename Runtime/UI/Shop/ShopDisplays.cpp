/*
 * Draws the shop's small displays from values handed in or read from the inventory. The amount
 * label rebuilds its whole text on enabling and on inventory changes. The dot row works in two
 * steps: SetMax creates the dots, all in the normal look, and SetSelectedItem then recolours them.
 * The stat bar animates from its previous state to the new one and replaces any animation still
 * running.
 */
#include "Runtime/UI/Shop/ShopDisplays.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::Collection {

void UIInventoryItemDisplay::OnEnable() {
    ListenWhileEnabled(wiring.inventory, &UIInventoryItemDisplay::Refresh);
    Refresh();
}

void UIInventoryItemDisplay::Refresh() {
    // Amounts are shown as the float they are formatted from.
    auto shown = [](int64_t amount) {
        return Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(static_cast<float>(amount));
    };
    std::string text = shown(wiring.inventory->GetAmount(wiring.item));
    // The mode is a set of bits, so 3 asks for both extras and gives amount/limit/glyph in that
    // order. An item that is not a StaticItemSO gets no glyph.
    if (wiring.mode & static_cast<int>(ItemDisplayMode::ShowMax))
        text.append("/").append(shown(wiring.inventory->GetLimit(wiring.item)));
    if (wiring.mode & static_cast<int>(ItemDisplayMode::ShowGlyph))
        if (auto* item = dynamic_cast<const InventorySystem::StaticItemSO*>(wiring.item))
            text.append("/").append(item->Glyph());
    wiring.amountText->SetText(text);
}

void UISelectedArrayElementDisplay::SetMax(int max) {
    // Dots are rebuilt only when the count changes; a rebuild loses the highlight, so
    // SetSelectedItem has to follow it.
    if (max == max_) return;
    max_ = max;
    RegenerateImages();
}

void UISelectedArrayElementDisplay::RegenerateImages() {
    for (auto* image : images_)
        if (image) Engine::Object::Destroy(image->GetGameObject());
    images_.clear();
    for (int i = 0; i < max_; ++i) {
        Engine::GameObject* dot = wiring.imagePrefab.Instantiate(GetTransform());
        auto* image = dot ? dot->GetComponent<Engine::UI::Image>() : nullptr;
        // Only real images are stored, which lets SetSelectedItem use the entries without a null
        // check.
        if (!image) continue;
        image->SetSprite(wiring.normal);
        image->SetColor(wiring.normalColor);
        // Centres the row on this element: 5 dots at spacing 28 run from (0 - 2) * 28 = -56 to 56,
        // and 4 dots stand at -42, -14, 14 and 42.
        if (auto* rect = dot->GetComponent<Engine::UI::RectTransform>())
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(max_ - 1) * 0.5f) * wiring.spacing, 0.f});
        images_.push_back(image);
    }
}

void UISelectedArrayElementDisplay::SetSelectedItem(int index) {
    for (size_t i = 0; i < images_.size(); ++i) {
        // Every dot is written each time, which also clears the old highlight. An index outside
        // the row, such as -1, highlights none.
        const bool selected = static_cast<int>(i) == index;
        images_[i]->SetSprite(selected ? wiring.selected : wiring.normal);
        images_[i]->SetColor(selected ? wiring.selectedColor : wiring.normalColor);
    }
}

void UIStatDisplay::Refresh(int value, float percent) {
    // Stops the earlier run first, or two sequences would write the same bar and label. All three
    // tweens start at 0, so fill, colour and number move together.
    tween_.Kill();
    tween_ = Engine::Sequence::Create();
    Engine::UI::Image* fill = wiring.fillImage;
    tween_.Insert(0.f, Engine::Tweens::To([fill] { return fill->FillAmount(); },
                                          [fill](float v) { fill->SetFillAmount(v); }, percent, 0.3f)
                           .SetEase(wiring.ease));
    tween_.Insert(0.f, Engine::Tweens::To([fill] { return fill->GetColor(); },
                                          [fill](Engine::Color c) { fill->SetColor(c); },
                                          wiring.fillGradient.Evaluate(percent), 0.3f)
                           .SetEase(wiring.ease));
    Engine::UI::Text* text = wiring.valueText;
    // The number starts from the last target, copied here before lastValue_ changes below. If a
    // run from 40 to 70 is cut short by a refresh to 50, the number counts from 70, while the fill
    // goes on from where it stands.
    tween_.Insert(0.f, Engine::Tweens::To([from = lastValue_] { return from; },
                                          [text](int v) { text->SetText(std::to_string(v)); }, value, 0.3f)
                           .SetEase(wiring.ease));
    lastValue_ = value;
}

} // namespace Tarvio::Collection
