// A TrueType font read through stb_truetype: vertical metrics, advances and kerning in font
// units for layout, and glyph bitmaps at a given pixel size for drawing. The bundled DejaVu
// faces load by name from Assets/Fonts and are shared.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace Engine::UI {

// A glyph's coverage at one pixel size; the box is relative to the pen on the baseline, y down.
struct GlyphBitmap {
    int x0 = 0, y0 = 0; // top-left of the box
    int width = 0, height = 0;
    std::vector<unsigned char> coverage; // rows from the top
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null with `error` naming the file when it cannot be read or is not a font.
    static std::unique_ptr<Font> LoadFile(const std::filesystem::path& path, std::string& error);
    // A font of Assets/Fonts by file stem ("DejaVuSans", "DejaVuSans-Bold"), loaded once; null
    // with an error logged once when it is missing.
    static const Font* Get(const std::string& name);
    static const Font* Regular();
    static const Font* Bold();
    // Forgets the shared fonts (tests).
    static void ResetShared();

    const std::string& Name() const { return name_; }
    // Multiplies font units to get a size in which one em is `size`.
    float ScaleForSize(float size) const;
    // In font units: ascent above the baseline (positive), descent below it (negative), gap.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int LineGap() const { return lineGap_; }
    int Advance(char32_t codepoint) const;
    int Kerning(char32_t left, char32_t right) const;
    bool HasGlyph(char32_t codepoint) const;
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize) const;

private:
    Font() = default;
    int GlyphIndex(char32_t codepoint) const;

    std::string name_;
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    mutable std::unordered_map<char32_t, int> glyphIndex_;
    mutable std::unordered_map<char32_t, int> advance_;
};

} // namespace Engine::UI
