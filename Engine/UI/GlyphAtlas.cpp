/*
 * Rasterises a glyph the first time it is asked for, copies it into the texture and remembers its
 * place by font, character and size. Glyphs fill a shelf from left to right, and the next shelf
 * starts past the tallest glyph of the last. One that does not fit only raises a flag; clearing
 * waits for BeginFrame, so places handed out earlier in the frame stay valid.
 */
#include "Engine/UI/GlyphAtlas.h"

#include "Engine/UI/Font.h"

#include <algorithm>
#include <cstring>

namespace Engine::UI {

namespace {
constexpr int Padding = 1; // keeps linear filtering from bleeding neighbours in
}

GlyphAtlas::GlyphAtlas() : texture_(std::make_unique<UiTexture>(Size, Size, TextureFormat::Alpha8)) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    std::fill(texture_->Pixels().begin(), texture_->Pixels().end(), 0);
    texture_->MarkChanged();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    overflowed_ = false;
}

void GlyphAtlas::BeginFrame() {
    if (overflowed_) Clear();
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, char32_t codepoint, int pixelSize) {
    // A request for 300 shares the entry for 256, so the box returned is in pixels of the clamped
    // size.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const Key key{&font, codepoint, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    const GlyphBitmap bitmap = font.Rasterize(codepoint, pixelSize);
    AtlasGlyph glyph;
    // The empty entry is stored too, so a space is not rasterised again and null keeps meaning
    // that there was no room.
    if (bitmap.width == 0 || bitmap.height == 0) return &glyphs_.emplace(key, glyph).first->second;

    const int w = bitmap.width + Padding, h = bitmap.height + Padding;
    // At shelfX_ 1000 a glyph 30 wide needs 31 with padding; 1031 exceeds 1024, so it opens a new
    // shelf.
    if (shelfX_ + w > Size) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > Size || w > Size) {
        overflowed_ = true;
        return nullptr;
    }
    // Rows go into the texture bottom first, as the renderer uploads them.
    auto& px = texture_->Pixels();
    for (int row = 0; row < bitmap.height; ++row) {
        const int y = shelfY_ + (bitmap.height - 1 - row);
        std::memcpy(&px[static_cast<size_t>(y) * Size + shelfX_],
                    &bitmap.coverage[static_cast<size_t>(row) * bitmap.width],
                    static_cast<size_t>(bitmap.width));
    }
    texture_->MarkChanged();
    const float inv = 1.f / static_cast<float>(Size);
    glyph.uv = {static_cast<float>(shelfX_) * inv, static_cast<float>(shelfY_) * inv,
                static_cast<float>(bitmap.width) * inv, static_cast<float>(bitmap.height) * inv};
    glyph.left = static_cast<float>(bitmap.x0);
    // Turns y down into y up: y0 of -20 and height 25 put the bottom at -5, five pixels below the
    // baseline.
    glyph.bottom = static_cast<float>(-(bitmap.y0 + bitmap.height));
    glyph.width = static_cast<float>(bitmap.width);
    glyph.height = static_cast<float>(bitmap.height);
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return &glyphs_.emplace(key, glyph).first->second;
}

} // namespace Engine::UI
