// Places the glyphs of styled runs in a rectangle: lines broken at newlines and (with wrapping)
// between words, each line aligned left, centre or right, the block aligned top, middle or
// bottom. Positions are pen points on the baseline in the element's local units; sizes scale
// linearly with the font size, so layout does not depend on the window.
#pragma once

#include "Engine/UI/RichText.h"
#include "Engine/UI/UiGeometry.h"

#include <vector>

namespace Engine::UI {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LaidOutGlyph {
    char32_t codepoint;
    const Font* font;
    float size;
    Color color;
    Vector2 pen; // baseline origin
    float advance;
};

struct TextLine {
    float baseline = 0.f;
    float left = 0.f;
    float width = 0.f;
    float ascent = 0.f;
    float descent = 0.f; // positive, below the baseline
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<TextLine> lines;
    // The box the text needs: widest line by the lines' total height.
    Vector2 size;
};

struct TextLayoutSettings {
    const Font* regular = nullptr;
    const Font* bold = nullptr; // the regular face when absent
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
    float lineSpacing = 1.f;
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const Rect& rect,
                            const TextLayoutSettings& settings);

} // namespace Engine::UI
