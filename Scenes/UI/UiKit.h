// Building blocks of the game's screens, in canvas units of a 1280x720 reference: stretched
// panels, rounded boxes, labels with a soft drop shadow, pill captions that shrink when pressed,
// and the palette the screens share (bright, high-contrast, readable over the race). Words a
// player reads are given as string-table keys (`Key`), so they show in the player's language;
// labels shrink to fit their box, as some languages run longer.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/Buttons/Button.h"

#include <string>
#include <vector>

namespace Scenes::UiKit {

// A string-table key (Resources/Text), with the values of its {placeholders}.
struct Key {
    const char* name;
    std::vector<Engine::Localization::Argument> arguments = {};
};

namespace Palette {
inline constexpr Engine::Color Ink{0.07f, 0.09f, 0.16f, 1.f};
inline constexpr Engine::Color Panel{0.10f, 0.16f, 0.34f, 0.92f};
inline constexpr Engine::Color PanelLight{1.f, 1.f, 1.f, 0.16f};
inline constexpr Engine::Color Sun{1.f, 0.80f, 0.12f, 1.f};
inline constexpr Engine::Color Go{0.20f, 0.78f, 0.35f, 1.f};
inline constexpr Engine::Color Warm{1.f, 0.45f, 0.20f, 1.f};
inline constexpr Engine::Color Danger{0.90f, 0.22f, 0.25f, 1.f};
inline constexpr Engine::Color Shadow{0.f, 0.f, 0.f, 0.35f};
} // namespace Palette

// An element of `size` at `position` from the point of its parent given by `anchor` (which is
// also its pivot).
Engine::UI::RectTransform* Place(Engine::UI::RectTransform* parent, const std::string& name,
                                 Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 position = {});
// An element covering its parent.
Engine::UI::RectTransform* Stretch(Engine::UI::RectTransform* parent, const std::string& name);
// A rounded box of `color` filling `rect`.
Engine::UI::Image* RoundedBox(Engine::UI::RectTransform* rect, Engine::Color color, int radius = 24);
Engine::UI::Image* FlatBox(Engine::UI::RectTransform* rect, Engine::Color color);
// A label on `rect`, bold unless asked otherwise, with a soft shadow a little below it, showing
// the text of `key`, or `text` as it is (numbers, marks, names read from assets, placeholders a
// controller overwrites).
Engine::UI::Text* Label(Engine::UI::RectTransform* rect, const Key& key, float size, Engine::Color color,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter,
                        bool bold = true);
Engine::UI::Text* Label(Engine::UI::RectTransform* rect, const std::string& text, float size,
                        Engine::Color color,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter,
                        bool bold = true);
// A rounded caption that shrinks while `button` (elsewhere, e.g. covering the screen) is pressed.
void PillFor(Engine::UI::RectTransform* rect, const Key& caption, Engine::Color color,
             Tarvio::UI::Buttons::Button* button);
// A rounded button of its own: a pill with `caption` that takes the presses on it; a plain
// caption is a mark ("<", ">") the same in every language.
Tarvio::UI::Buttons::Button* PillButton(Engine::UI::RectTransform* parent, const std::string& name,
                                        Engine::Vector2 anchor, Engine::Vector2 size,
                                        Engine::Vector2 position, const Key& caption, Engine::Color color);
Tarvio::UI::Buttons::Button* PillButton(Engine::UI::RectTransform* parent, const std::string& name,
                                        Engine::Vector2 anchor, Engine::Vector2 size,
                                        Engine::Vector2 position, const std::string& caption,
                                        Engine::Color color);
// An invisible button covering `parent`, on top of what is already there: the whole screen taps.
Tarvio::UI::Buttons::Button* ScreenTap(Engine::UI::RectTransform* parent, const std::string& name);

} // namespace Scenes::UiKit
