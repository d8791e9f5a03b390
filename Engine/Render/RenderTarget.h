// An offscreen framebuffer: an 8-bit RGBA colour texture and (unless asked not to) a depth
// buffer of a given size. Tests draw into one and read pixels back; tools render previews into
// one; the renderer draws the scene into one below full size. Needs a current context.
#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // False with the reason in `error` when the framebuffer is incomplete.
    bool Create(int width, int height, std::string& error, bool depth = true);
    void Release();
    // Draws go here until Unbind (back to the window's framebuffer).
    void Bind() const;
    static void Unbind();

    unsigned Framebuffer() const { return framebuffer_; }
    unsigned ColorTexture() const { return colorTexture_; }
    bool HasDepth() const { return depthBuffer_ != 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows from the bottom, 4 bytes per pixel.
    std::vector<uint8_t> ReadPixels() const;
    // One pixel, x from the left and y from the bottom.
    Color ReadPixel(int x, int y) const;
    // Writes the contents as a PNG (top row first); false when it cannot.
    bool SavePng(const std::string& path) const;

private:
    unsigned framebuffer_ = 0;
    unsigned colorTexture_ = 0;
    unsigned depthBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
