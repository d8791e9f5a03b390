#include "Engine/UI/Text.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"

#include <cmath>

namespace Engine::UI {

Text::Text() {
    SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetBold(bool bold) {
    bold_ = bold;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetRichText(bool rich) {
    richText_ = rich;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

TextLayoutSettings Text::Settings() const {
    return {Font::Regular(), Font::Bold(), alignment_, wrap_, lineSpacing_};
}

const TextLayoutResult& Text::LayoutFor(const Rect& rect) const {
    // The label's alpha is applied when drawing, so fades do not redo the layout.
    Color color = GetColor();
    color.a = 1.f;
    const bool same = layoutValid_ && rect.x == layoutRect_.x && rect.y == layoutRect_.y &&
                      rect.width == layoutRect_.width && rect.height == layoutRect_.height &&
                      color.r == layoutColor_.r && color.g == layoutColor_.g && color.b == layoutColor_.b;
    if (same) return layout_;
    const TextStyle base{fontSize_, color, bold_};
    const auto runs = richText_ ? ParseRichText(text_, base) : PlainText(text_, base);
    layout_ = LayoutText(runs, rect, Settings());
    layoutRect_ = rect;
    layoutColor_ = color;
    layoutValid_ = true;
    return layout_;
}

const TextLayoutResult& Text::Layout() const {
    const RectTransform* rt = GetRectTransform();
    return LayoutFor(rt ? rt->GetRect() : Rect{});
}

Vector2 Text::PreferredSize() const {
    const TextStyle base{fontSize_, Color::White(), bold_};
    const auto runs = richText_ ? ParseRichText(text_, base) : PlainText(text_, base);
    TextLayoutSettings settings = Settings();
    settings.wrap = false;
    return LayoutText(runs, {}, settings).size;
}

void Text::Populate(UiMesh& mesh, const Rect& rect, const Affine2& toScreen, float alpha) {
    const TextLayoutResult& layout = LayoutFor(rect);
    if (layout.glyphs.empty()) return;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    mesh.SetTexture(atlas.Texture());
    const float pixelsPerUnit = toScreen.VerticalScale();
    // Unrotated, evenly scaled text is placed pixel for pixel, its pens snapped to whole pixels.
    const bool snap = toScreen.AxisAligned() && toScreen.a > 0.f && toScreen.d > 0.f &&
                      std::abs(toScreen.a - toScreen.d) < 1e-3f * toScreen.d;
    for (const LaidOutGlyph& g : layout.glyphs) {
        const float exact = g.size * pixelsPerUnit;
        const int pixelSize = static_cast<int>(std::lround(exact));
        if (pixelSize < 1) continue;
        const AtlasGlyph* glyph = atlas.Get(*g.font, g.codepoint, pixelSize);
        if (!glyph || glyph->Empty()) continue;
        Color c = g.color;
        c.a *= GetColor().a * alpha;
        // Glyphs bigger than the atlas allows are stretched from the largest bitmap.
        const float stretch = exact / static_cast<float>(std::min(pixelSize, GlyphAtlas::kMaxPixelSize));
        Vector2 corners[4];
        if (snap && stretch < 1.05f) {
            const Vector2 pen = toScreen.Apply(g.pen);
            const float x = std::round(pen.x) + glyph->left, y = std::round(pen.y) + glyph->bottom;
            corners[0] = {x, y};
            corners[1] = {x, y + glyph->height};
            corners[2] = {x + glyph->width, y + glyph->height};
            corners[3] = {x + glyph->width, y};
        } else {
            const float unitsPerPixel = stretch / pixelsPerUnit;
            const Rect box{g.pen.x + glyph->left * unitsPerPixel, g.pen.y + glyph->bottom * unitsPerPixel,
                           glyph->width * unitsPerPixel, glyph->height * unitsPerPixel};
            const auto local = Corners(box);
            for (int k = 0; k < 4; ++k)
                corners[k] = toScreen.Apply(local[k]);
        }
        mesh.AddQuad(corners, glyph->uv, c);
    }
}

} // namespace Engine::UI
