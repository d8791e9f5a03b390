// Rich-text markup of labels: <size=40>, <size=60%> and <color=#RRGGBB[AA]> or <color=red> (each
// closed by </size> or </color>, nesting allowed) and <b>…</b>. The text is cut into runs of one
// style. A tag that does not parse is shown as written; a closing tag with nothing open is dropped.
#pragma once

#include "Engine/Math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct TextStyle {
    float size = 32.f;
    Color color = Color::White();
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::u32string text;
    TextStyle style;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// `base` is the style outside any tag; percent sizes are relative to the size in effect.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The whole text as one run of `base`, tags shown as written.
std::vector<TextRun> PlainText(std::string_view text, const TextStyle& base);

} // namespace Engine::UI
