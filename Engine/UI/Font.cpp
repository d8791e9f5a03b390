/*
 * Reads TrueType files through stb_truetype and answers questions about their characters. LoadFile
 * hands the caller a font of its own, while Get keeps fonts in a map by name until ResetShared
 * empties it. Characters are turned into glyph indices through a cache filled on first use, and
 * advances are cached the same way. Layout multiplies the metrics by ScaleForSize, whereas
 * Rasterize applies that scale itself.
 */
#include "Engine/UI/Font.h"

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

// With the real rectangle packer (from the stb library), not stb_truetype's stand-in: Dear
// ImGui's font atlas packs with these same stbtt_Pack functions and the real packer's context.
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <map>

namespace Engine::UI {

namespace {
std::map<std::string, std::unique_ptr<Font>>& Shared() {
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    return fonts;
}
} // namespace

// Defaulted here because the header only forward-declares stbtt_fontinfo, and the unique_ptr needs
// the complete type to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot read the font file " + path.string();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Font> font(new Font());
    font->name_ = path.stem().string();
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // After stbtt_InitFont the info points into data_ rather than copying it, so data_ must stay
    // unchanged for as long as the font is used.
    font->info_ = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (font->data_.size() < 12 || offset < 0 ||
        !stbtt_InitFont(font->info_.get(), font->data_.data(), offset)) {
        error = "The file " + path.string() + " is not a TrueType font";
        return nullptr;
    }
    stbtt_GetFontVMetrics(font->info_.get(), &font->ascent_, &font->descent_, &font->lineGap_);
    return font;
}

// The map holds fonts by pointer, so a returned font keeps its address as others load, until
// ResetShared destroys it. A name that failed stays null until then, even if its file appears
// later.
const Font* Font::Get(const std::string& name) {
    auto& fonts = Shared();
    if (auto it = fonts.find(name); it != fonts.end()) return it->second.get();
    std::string error;
    auto font = LoadFile(AssetFolder::Get("Fonts") / (name + ".ttf"), error);
    if (!font) Log::Error(error);
    // A missing font is remembered as null so the error is logged once.
    return fonts.emplace(name, std::move(font)).first->second.get();
}

const Font* Font::Regular() {
    return Get("DejaVuSans");
}
const Font* Font::Bold() {
    return Get("DejaVuSans-Bold");
}
void Font::ResetShared() {
    Shared().clear();
}

// With 2048 units to the em, a size of 32 gives 1/64, so an advance of 1024 units becomes 16
// pixels.
float Font::ScaleForSize(float size) const {
    return stbtt_ScaleForMappingEmToPixels(info_.get(), size);
}

// Const calls write to the mutable caches, so threads sharing a font need a lock around them.
int Font::GlyphIndex(char32_t codepoint) const {
    auto it = glyphIndex_.find(codepoint);
    if (it == glyphIndex_.end())
        it = glyphIndex_.emplace(codepoint, stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)))
                 .first;
    return it->second;
}

// Index 0 is the TrueType glyph for missing characters.
bool Font::HasGlyph(char32_t codepoint) const {
    return GlyphIndex(codepoint) != 0;
}

int Font::Advance(char32_t codepoint) const {
    auto it = advance_.find(codepoint);
    if (it != advance_.end()) return it->second;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), GlyphIndex(codepoint), &advance, &bearing);
    advance_.emplace(codepoint, advance);
    return advance;
}

int Font::Kerning(char32_t left, char32_t right) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), GlyphIndex(left), GlyphIndex(right));
}

GlyphBitmap Font::Rasterize(char32_t codepoint, int pixelSize) const {
    GlyphBitmap glyph;
    const float scale = ScaleForSize(static_cast<float>(pixelSize));
    const int index = GlyphIndex(codepoint);
    int x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), index, scale, scale, &glyph.x0, &glyph.y0, &x1, &y1);
    glyph.width = std::max(x1 - glyph.x0, 0);
    glyph.height = std::max(y1 - glyph.y0, 0);
    // A space has an empty box and returns here without coverage.
    if (glyph.width == 0 || glyph.height == 0) return glyph;
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    stbtt_MakeGlyphBitmap(info_.get(), glyph.coverage.data(), glyph.width, glyph.height, glyph.width, scale,
                          scale, index);
    return glyph;
}

} // namespace Engine::UI

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Files, 430, "Engine::UI::Font",
                                           &Engine::UI::Font::ResetShared};
} // namespace
