// One alpha texture holding every glyph the interface has drawn, each rasterised at the exact
// pixel size it appears on screen (so text stays crisp however the window is scaled). Glyphs are
// packed on shelves; when the texture fills, it is emptied at the start of the next frame and
// refilled with what is still on screen.
#pragma once

#include "Engine/UI/UiGeometry.h"
#include "Engine/UI/UiTexture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine::UI {

class Font;

// Where a glyph sits in the atlas and where its box goes relative to the pen, in pixels (y up).
struct AtlasGlyph {
    Rect uv;
    float left = 0.f, bottom = 0.f, width = 0.f, height = 0.f;
    bool Empty() const { return width <= 0.f || height <= 0.f; }
};

class GlyphAtlas {
public:
    static constexpr int Size = 1024;
    static constexpr int MaxPixelSize = 256; // larger text is drawn from a scaled bitmap

    static GlyphAtlas& Shared();

    // The glyph at `pixelSize`, rasterising it on first use; null when the atlas is full.
    const AtlasGlyph* Get(const Font& font, char32_t codepoint, int pixelSize);
    const UiTexture* Texture() const { return texture_.get(); }
    // Empties the atlas if a glyph did not fit in the last frame.
    void BeginFrame();
    void Clear();
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    GlyphAtlas();
    struct Key {
        const Font* font;
        char32_t codepoint;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            // The size's bits sit high in 64 bits; a 32-bit size_t (the web) keeps the low half.
            return std::hash<const void*>()(k.font) ^ (static_cast<size_t>(k.codepoint) * 0x9E3779B1u) ^
                   static_cast<size_t>(static_cast<uint64_t>(k.pixelSize) << 40);
        }
    };

    std::unique_ptr<UiTexture> texture_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool overflowed_ = false;
};

} // namespace Engine::UI
