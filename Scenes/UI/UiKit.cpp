/*
 * Builds interface elements as a rectangle plus the components drawn or pressed on it, and returns
 * the piece a caller may want to adjust. `Place` and `Stretch` make the rectangle, the box and
 * label functions add one graphic to it, and the pill functions combine these with a caption and
 * press animations. A button is built in a fixed order: rectangle, centred pivot, button
 * component, animations that refer to it, and last the caption as a child on top. Nothing is
 * remembered between calls.
 */
#include "Scenes/UI/UiKit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/UI/Buttons/ButtonImageAnimations.h"
#include "Runtime/UI/Buttons/ButtonScaleAnimation.h"

namespace Scenes::UiKit {

using namespace Engine::UI;

// Both anchors are the same point, so the size delta is the element's real size; `PillCaption`
// relies on this. With anchor {1, 1} and position {-44, -112}, the top right corner sits 44 left
// of and 112 below the parent's.
RectTransform* Place(RectTransform* parent, const std::string& name, Engine::Vector2 anchor,
                     Engine::Vector2 size, Engine::Vector2 position) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretch(RectTransform* parent, const std::string& name) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->StretchToParent();
    return rt;
}

// Slicing keeps the corners at their radius while the middle stretches, so one sprite per radius
// serves boxes of differing sizes.
Image* RoundedBox(RectTransform* rect, Engine::Color color, int radius) {
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(Sprites::RoundedRect(radius));
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    return image;
}

// Without a sprite this is a plain rectangle; in a clear colour it serves as an invisible target
// for presses.
Image* FlatBox(RectTransform* rect, Engine::Color color) {
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

namespace {

Text* StyledLabel(RectTransform* rect, float size, Engine::Color color, TextAnchor alignment, bool bold) {
    Text* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // The offset grows with the font and has a floor of one unit: size 40 gives 2.6 right and 3
    // down.
    label->SetShadow(Palette::Shadow, {size * 0.04f + 1.f, -(size * 0.05f + 1.f)});
    label->SetShrinkToFit(true);
    return label;
}

// Takes the button separately because the pill may follow one on another object. A radius of 36
// makes the ends of a 72-high pill full half circles.
void Pill(RectTransform* rect, Engine::Color color, Tarvio::UI::Buttons::Button* button) {
    RoundedBox(rect, color, 36);
    auto* scale = rect->GetGameObject()->AddComponent<Tarvio::UI::Buttons::ButtonScaleAnimation>();
    scale->wiring.button = button;
}

Text* PillCaption(RectTransform* rect) {
    // Inset a little, so a caption shrunk to fit keeps clear of the rounded ends.
    RectTransform* caption = Stretch(rect, "Caption");
    // Inset and font both come from the height, so the rectangle needs its final fixed size first.
    // At 260 by 80 the caption loses 20 on each side, leaving 220, and starts at size 40.
    caption->SetOffsetMin({rect->SizeDelta().y * 0.25f, 0.f});
    caption->SetOffsetMax({-rect->SizeDelta().y * 0.25f, 0.f});
    return StyledLabel(caption, rect->SizeDelta().y * 0.5f, Engine::Color::White(), TextAnchor::MiddleCenter,
                       true);
}

// A button placed as `Place` would, its pivot at its centre so that presses shrink it about it.
Tarvio::UI::Buttons::Button* PlacedButton(RectTransform* parent, const std::string& name,
                                          Engine::Vector2 anchor, Engine::Vector2 size,
                                          Engine::Vector2 position, Engine::Color color) {
    RectTransform* rect = Place(parent, name, anchor, size, position);
    // Presses shrink it about its centre.
    const Engine::Vector2 centre =
        rect->AnchoredPosition() + Engine::Vector2{(0.5f - anchor.x) * size.x, (0.5f - anchor.y) * size.y};
    // Moving the pivot alone would shift the box, so the position is rewritten to match. For
    // anchor {1, 1}, size 360 by 70 and position {-44, -276}, the centre is {-224, -311}.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(centre);
    auto* button = rect->GetGameObject()->AddComponent<Tarvio::UI::Buttons::Button>();
    Pill(rect, color, button);
    // Greyed while it cannot be pressed (a price not met, a choice waiting for its advertisement).
    auto* look = rect->GetGameObject()->AddComponent<Tarvio::UI::Buttons::ButtonColorAnimation>();
    // Pressing darkens the colour to 80 % and keeps its alpha; selection leaves it unchanged. The
    // disabled alpha follows the button's own, so a translucent button stays translucent.
    look->states = {.normal = color,
                    .pressed = {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a},
                    .selected = color,
                    .disabled = {0.42f, 0.45f, 0.52f, color.a * 0.85f}};
    return button;
}

} // namespace

Text* Label(RectTransform* rect, const Key& key, float size, Engine::Color color, TextAnchor alignment,
            bool bold) {
    Text* label = StyledLabel(rect, size, color, alignment, bold);
    label->SetTextKey(key.name, key.arguments);
    return label;
}

// A bare string literal picks this overload and is shown untranslated; translated text has to be
// passed as a `Key`.
Text* Label(RectTransform* rect, const std::string& text, float size, Engine::Color color,
            TextAnchor alignment, bool bold) {
    Text* label = StyledLabel(rect, size, color, alignment, bold);
    label->SetText(text);
    return label;
}

// Leaves the pivot as it is, so a caller wanting the pill to shrink about its centre sets that
// first.
void PillFor(RectTransform* rect, const Key& caption, Engine::Color color,
             Tarvio::UI::Buttons::Button* button) {
    Pill(rect, color, button);
    PillCaption(rect)->SetTextKey(caption.name, caption.arguments);
}

Tarvio::UI::Buttons::Button* PillButton(RectTransform* parent, const std::string& name,
                                        Engine::Vector2 anchor, Engine::Vector2 size,
                                        Engine::Vector2 position, const Key& caption, Engine::Color color) {
    Tarvio::UI::Buttons::Button* button = PlacedButton(parent, name, anchor, size, position, color);
    // The caption comes last, so it is drawn over the pill.
    PillCaption(button->GetComponent<RectTransform>())->SetTextKey(caption.name, caption.arguments);
    return button;
}

Tarvio::UI::Buttons::Button* PillButton(RectTransform* parent, const std::string& name,
                                        Engine::Vector2 anchor, Engine::Vector2 size,
                                        Engine::Vector2 position, const std::string& caption,
                                        Engine::Color color) {
    Tarvio::UI::Buttons::Button* button = PlacedButton(parent, name, anchor, size, position, color);
    PillCaption(button->GetComponent<RectTransform>())->SetText(caption);
    return button;
}

// The clear box gives the button an area to be hit. Call this after creating what it should cover;
// siblings created later lie above it.
Tarvio::UI::Buttons::Button* ScreenTap(RectTransform* parent, const std::string& name) {
    RectTransform* rect = Stretch(parent, name);
    FlatBox(rect, Engine::Color::Clear());
    return rect->GetGameObject()->AddComponent<Tarvio::UI::Buttons::Button>();
}

} // namespace Scenes::UiKit
