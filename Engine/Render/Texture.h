// RGBA8 images for materials: loaded from an image file through stb_image or generated in code
// (the built-in "White", "Chevron", "SoftCircle", "SoftBlob" and "Checker"). Textures are found by name with
// Textures::Get; the drawing backend uploads them and re-uploads when Version() changes.
#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    Texture(std::string name, int width, int height);

    // Reads a PNG/JPEG/...; on failure returns null and sets `error` (naming the file).
    static std::unique_ptr<Texture> LoadFile(const std::filesystem::path& path, std::string& error);
    // Fills every pixel from `pixel(u, v)`, u and v at the pixel centres in [0, 1].
    static std::unique_ptr<Texture> Generate(std::string name, int width, int height,
                                             const std::function<Color(float u, float v)>& pixel);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows from the bottom (OpenGL order), 4 bytes per pixel.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;

    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;

    void MarkChanged();
    uint64_t Version() const { return version_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_;
};

// Textures by name: the built-ins, then <asset folder>/Textures/<name>.png. Loaded once and shared.
class Textures {
public:
    // Null (with an error logged once) when there is no such texture.
    static const Texture* Get(const std::string& name);
    static const Texture* White();
    // Adds a texture made in code under its name (replacing one of the same name).
    static const Texture* Add(std::unique_ptr<Texture> texture);
    static void SetDirectory(std::filesystem::path dir);
    static void Reset();
};

} // namespace Engine
