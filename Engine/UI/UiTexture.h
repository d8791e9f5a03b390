// A picture the interface draws from, kept in memory so layout and mesh building work without
// a graphics context; the renderer uploads it (again whenever its version changes). Alpha-only
// textures hold glyph coverage and draw as white with that alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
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
    std::vector<uint8_t>& Pixels() {
        PaintIfPending();
        return pixels_;
    }
    const std::vector<uint8_t>& Pixels() const {
        PaintIfPending();
        return pixels_;
    }
    // Leaves the painting of the pixels to the first reader or writer of them: a picture nothing
    // draws (in a run whose frames are not drawn, or one never shown) costs no painting and no
    // memory. The painter is handed clear pixels of the texture's size.
    void PaintOnFirstUse(std::function<void(std::vector<uint8_t>& pixels)> paint) {
        painter_ = std::move(paint);
        pixels_ = {};
    }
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
    void PaintIfPending() const {
        if (!painter_) return;
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * BytesPerPixel(), 0);
        std::exchange(painter_, nullptr)(pixels_);
    }

    int width_;
    int height_;
    TextureFormat format_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<void(std::vector<uint8_t>&)> painter_;
    uint64_t version_ = 1;
    mutable unsigned gpuHandle_ = 0;
    mutable uint64_t uploadedVersion_ = 0;
};

} // namespace Engine::UI
