/*
 * Turns styled runs into positioned glyphs in two passes. LayoutText first has BreakLines measure
 * the characters with their fonts and gather them into pending lines; PlaceLines then takes each
 * line's height from the largest metrics on it and walks down from the top of the aligned block,
 * setting the pens. A line's width must be known before it can be aligned, so no pen is set until
 * the second pass. Nothing is kept between calls.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/UI/Font.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Where lines may break; a no-break space keeps its neighbours together.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// A glyph with the scaled metrics of its own style, so that a line mixing sizes can later take the
// largest of each.
struct Item {
    LaidOutGlyph glyph;
    // Held apart from the advance so that it can be dropped when a wrap puts this glyph first on
    // its line.
    float kernBefore = 0.f;
    float ascent = 0.f, descent = 0.f, gap = 0.f;
};

struct PendingLine {
    std::vector<Item> items;
    float ascent = 0.f, descent = 0.f, gap = 0.f; // of an empty line: the style in effect
};

// The width of a line, leaving out trailing spaces (they neither wrap nor push alignment).
float VisibleWidth(const std::vector<Item>& items) {
    float x = 0.f, visible = 0.f;
    // With advances 10, 10 and a trailing space of 5, x ends at 25 but the result is 20. Leading
    // and inner spaces do count.
    for (const Item& it : items) {
        x += it.kernBefore + it.glyph.advance;
        if (!IsSpace(it.glyph.codepoint)) visible = x;
    }
    return visible;
}

// The runs broken into lines: at each line feed, and with `settings.wrap` before a word that
// would pass `width`. An empty line takes the metrics of the style in effect.
std::vector<PendingLine> BreakLines(const std::vector<TextRun>& runs, float width,
                                    const TextLayoutSettings& settings) {
    std::vector<PendingLine> lines(1);
    auto styleMetrics = [&](const Font& font, float size, float& ascent, float& descent, float& gap) {
        const float s = font.ScaleForSize(size);
        ascent = static_cast<float>(font.Ascent()) * s;
        descent = static_cast<float>(-font.Descent()) * s;
        gap = static_cast<float>(font.LineGap()) * s;
    };
    size_t wordStart = 0; // index in the current line where the last word began
    float emptyAscent = 0.f, emptyDescent = 0.f, emptyGap = 0.f;
    for (const TextRun& run : runs) {
        const Font* font = run.style.bold && settings.bold ? settings.bold : settings.regular;
        const float scale = font->ScaleForSize(run.style.size);
        styleMetrics(*font, run.style.size, emptyAscent, emptyDescent, emptyGap);
        for (char32_t c : run.text) {
            PendingLine* line = &lines.back();
            // Dropped, so a carriage return with its line feed makes one break.
            if (c == U'\r') continue;
            if (c == U'\n') {
                if (line->items.empty()) {
                    line->ascent = emptyAscent;
                    line->descent = emptyDescent;
                    line->gap = emptyGap;
                }
                lines.emplace_back();
                wordStart = 0;
                continue;
            }
            Item item;
            item.glyph = {
                c, font, run.style.size, run.style.color, {}, static_cast<float>(font->Advance(c)) * scale};
            item.ascent = emptyAscent;
            item.descent = emptyDescent;
            item.gap = emptyGap;
            if (!line->items.empty()) {
                const LaidOutGlyph& prev = line->items.back().glyph;
                // Kerning belongs to a pair within one face at one scale, so a change of style
                // leaves it at zero.
                if (prev.font == font && prev.size == run.style.size)
                    item.kernBefore = static_cast<float>(font->Kerning(prev.codepoint, c)) * scale;
            }
            const bool space = IsSpace(c);
            if (!space && (line->items.empty() || IsSpace(line->items.back().glyph.codepoint)))
                wordStart = line->items.size();
            line->items.push_back(item);
            // A space never triggers a wrap. With wordStart at 0 there is nothing to leave behind,
            // so a single word wider than the rectangle stays whole and sticks out. The small
            // tolerance keeps rounding from wrapping text that just fits.
            if (settings.wrap && !space && wordStart > 0 && VisibleWidth(line->items) > width + 1e-3f) {
                // Move the word that overflowed to a new line.
                PendingLine next;
                // When "ab cd" overflows at the "d", wordStart is 3: the old line keeps "ab " with
                // its space, and the new one gets "cd".
                next.items.assign(line->items.begin() + static_cast<long>(wordStart), line->items.end());
                line->items.resize(wordStart);
                next.items.front().kernBefore = 0.f;
                // Growing the vector can invalidate `line`, which is therefore fetched anew for
                // each character.
                lines.push_back(std::move(next));
                wordStart = 0;
            }
        }
    }
    // A closing line feed leaves an empty line that no later feed gives metrics to, so it takes
    // those of the last run.
    if (lines.back().items.empty() && lines.size() > 1) {
        lines.back().ascent = emptyAscent;
        lines.back().descent = emptyDescent;
        lines.back().gap = emptyGap;
    }
    return lines;
}

// The lines stacked and aligned in `rect`, each glyph given its pen position.
TextLayoutResult PlaceLines(std::vector<PendingLine>& lines, const Rect& rect,
                            const TextLayoutSettings& settings) {
    TextLayoutResult result;
    auto settle = [&](PendingLine& line) {
        for (const Item& it : line.items) {
            line.ascent = std::max(line.ascent, it.ascent);
            line.descent = std::max(line.descent, it.descent);
            line.gap = std::max(line.gap, it.gap);
        }
    };

    // Vertical metrics and the block's height.
    float height = 0.f;
    for (size_t i = 0; i < lines.size(); ++i) {
        settle(lines[i]);
        height += lines[i].ascent + lines[i].descent;
        // With ascent 20, descent 5, gap 2 and spacing 1.5, a line followed by another takes 25 +
        // 2 + 12.5 = 39.5, the last one just 25. The step of `y` further down must use the same
        // sum, or middle and lower alignment would drift.
        if (i + 1 < lines.size())
            height += lines[i].gap + (lines[i].ascent + lines[i].descent) * (settings.lineSpacing - 1.f);
    }
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 2
    // and row 1.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    float top = rect.YMax();
    if (row == 1) top = rect.Center().y + height * 0.5f;
    if (row == 2) top = rect.y + height;

    float y = top;
    float widest = 0.f;
    for (size_t i = 0; i < lines.size(); ++i) {
        PendingLine& pending = lines[i];
        TextLine line;
        line.ascent = pending.ascent;
        line.descent = pending.descent;
        line.baseline = y - pending.ascent;
        line.width = VisibleWidth(pending.items);
        line.left = rect.x;
        if (column == 1) line.left = rect.Center().x - line.width * 0.5f;
        if (column == 2) line.left = rect.XMax() - line.width;
        float x = line.left;
        for (Item& it : pending.items) {
            x += it.kernBefore;
            it.glyph.pen = {x, line.baseline};
            x += it.glyph.advance;
            result.glyphs.push_back(it.glyph);
        }
        widest = std::max(widest, line.width);
        result.lines.push_back(line);
        y = line.baseline - pending.descent - pending.gap -
            (pending.ascent + pending.descent) * (settings.lineSpacing - 1.f);
    }
    result.size = {widest, height};
    return result;
}

} // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const Rect& rect,
                            const TextLayoutSettings& settings) {
    if (!settings.regular) return {};
    std::vector<PendingLine> lines = BreakLines(runs, rect.width, settings);
    // Text with neither a glyph nor a line feed has no lines and no size, whereas a lone line feed
    // gives two empty lines with a height.
    if (lines.size() == 1 && lines[0].items.empty()) return {};
    return PlaceLines(lines, rect, settings);
}

} // namespace Engine::UI
