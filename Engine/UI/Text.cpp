#include "Engine/UI/Text.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Large text is rasterised at every second (or fourth) pixel size, so a label that grows and
// shrinks in an animation reuses a few bitmaps instead of filling the atlas with one per frame;
// the difference of a pixel or two at that size cannot be seen.
int BitmapSize(float exactPixels) {
    const int size = static_cast<int>(std::lround(exactPixels));
    if (size <= 64) return size;
    const int step = size <= 128 ? 2 : 4;
    return (size + step / 2) / step * step;
}

// Shrinking stops here: smaller than this a label is no longer read at a glance.
constexpr float SmallestShare = 0.45f;

bool Overflows(const TextLayoutResult& layout, const Rect& rect, bool wrap) {
    return wrap ? layout.size.y > rect.height + 0.5f : layout.size.x > rect.width + 0.5f;
}

std::vector<TextRun> Scaled(std::vector<TextRun> runs, float share) {
    for (TextRun& run : runs)
        run.style.size *= share;
    return runs;
}
} // namespace

Text::Text() {
    SetRaycastTarget(false);
}

const std::string& Text::GetText() const {
    FollowLanguage();
    return text_;
}

void Text::SetText(std::string text) {
    key_.clear();
    arguments_.clear();
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetTextKey(std::string key, std::vector<Localization::Argument> arguments) {
    key_ = std::move(key);
    arguments_ = std::move(arguments);
    std::string text = Localization::Format(key_, arguments_);
    keyRevision_ = Localization::Revision();
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::FollowLanguage() const {
    if (key_.empty() || keyRevision_ == Localization::Revision()) return;
    keyRevision_ = Localization::Revision();
    text_ = Localization::Format(key_, arguments_);
    layoutValid_ = false;
}

void Text::SetShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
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
    FollowLanguage();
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
    if (shrinkToFit_ && rect.width > 0.f && rect.height > 0.f && Overflows(layout_, rect, wrap_)) {
        // Unwrapped, sizes scale linearly: one step fits the width. Wrapped text reflows, so it
        // steps down until its lines fit the height.
        float share = wrap_ ? 1.f : std::max(SmallestShare, rect.width / layout_.size.x);
        do {
            if (wrap_) share = std::max(SmallestShare, share * 0.92f);
            layout_ = LayoutText(Scaled(runs, share), rect, Settings());
        } while (wrap_ && share > SmallestShare && Overflows(layout_, rect, wrap_));
    }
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
    FollowLanguage();
    const TextStyle base{fontSize_, Color::White(), bold_};
    const auto runs = richText_ ? ParseRichText(text_, base) : PlainText(text_, base);
    TextLayoutSettings settings = Settings();
    settings.wrap = false;
    return LayoutText(runs, {}, settings).size;
}

void Text::Populate(UiMesh& mesh, const Rect& rect, const Affine2& toScreen, float alpha) {
    if (LayoutFor(rect).glyphs.empty()) return;
    mesh.SetTexture(GlyphAtlas::Shared().Texture());
    // The shadow goes into the mesh first so that the text is drawn over it.
    if (shadowColor_.a > 0.f) AddGlyphs(mesh, toScreen, shadowOffset_, &shadowColor_, alpha);
    // Glyph colours were laid out with the label's alpha at 1, so it is multiplied in here: a
    // glyph at 0.5 in a label at 0.5, with 0.8 passed in, draws at 0.2.
    AddGlyphs(mesh, toScreen, {}, nullptr, alpha * GetColor().a);
}

void Text::AddGlyphs(UiMesh& mesh, const Affine2& toScreen, Vector2 offset, const Color* tint,
                     float alpha) const {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const float pixelsPerUnit = toScreen.VerticalScale();
    // Unrotated, evenly scaled text is placed pixel for pixel, its pens snapped to whole pixels.
    const bool snap = toScreen.AxisAligned() && toScreen.a > 0.f && toScreen.d > 0.f &&
                      std::abs(toScreen.a - toScreen.d) < 1e-3f * toScreen.d;
    for (const LaidOutGlyph& g : layout_.glyphs) {
        const float exact = g.size * pixelsPerUnit;
        const int pixelSize = BitmapSize(exact);
        if (pixelSize < 1) continue;
        const AtlasGlyph* glyph = atlas.Get(*g.font, g.codepoint, pixelSize);
        if (!glyph || glyph->Empty()) continue;
        Color c = tint ? *tint : g.color;
        c.a *= alpha;
        const Vector2 pen = g.pen + offset;
        // Glyphs bigger than the atlas allows are stretched from the largest bitmap.
        const float stretch = exact / static_cast<float>(std::min(pixelSize, GlyphAtlas::MaxPixelSize));
        Vector2 corners[4];
        if (snap && stretch < 1.05f) {
            const Vector2 screenPen = toScreen.Apply(pen);
            const float x = std::round(screenPen.x) + glyph->left,
                        y = std::round(screenPen.y) + glyph->bottom;
            corners[0] = {x, y};
            corners[1] = {x, y + glyph->height};
            corners[2] = {x + glyph->width, y + glyph->height};
            corners[3] = {x + glyph->width, y};
        } else {
            const float unitsPerPixel = stretch / pixelsPerUnit;
            const Rect box{pen.x + glyph->left * unitsPerPixel, pen.y + glyph->bottom * unitsPerPixel,
                           glyph->width * unitsPerPixel, glyph->height * unitsPerPixel};
            const auto local = Corners(box);
            for (int k = 0; k < 4; ++k)
                corners[k] = toScreen.Apply(local[k]);
        }
        mesh.AddQuad(corners, glyph->uv, c);
    }
}

} // namespace Engine::UI
