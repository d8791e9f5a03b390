// A picture the interface draws from, kept in memory so layout and mesh building work without
// a graphics context; the renderer uploads it (again whenever its version changes). Alpha-only
// textures hold glyph coverage and draw as white with that alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine::UI {

enum class TextureFormat { Rgba8, Alpha8 };

class UiTexture {
public:
    UiTexture(int width, int height, TextureFormat format);
    ~UiTexture();
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Call after changing the pixels.
    void MarkChanged() { ++version_; }
    uint64_t Version() const { return version_; }

    // Renderer side: the uploaded texture name and the version it holds.
    unsigned GpuHandle() const { return gpuHandle_; }
    void SetGpuHandle(unsigned handle, uint64_t version) const {
        gpuHandle_ = handle;
        uploadedVersion_ = version;
    }
    uint64_t UploadedVersion() const { return uploadedVersion_; }
    // Handles of destroyed textures, for the renderer to free with its context current.
    static std::vector<unsigned> TakeReleasedHandles();

private:
    int width_;
    int height_;
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    mutable unsigned gpuHandle_ = 0;
    mutable uint64_t uploadedVersion_ = 0;
};

} // namespace Engine::UI
