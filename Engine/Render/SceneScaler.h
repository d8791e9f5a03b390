// The 3D scene drawn below the frame's size (or where the frame has no depth buffer of its own)
// into a target of its own, then stretched over the frame with a textured rectangle. On a
// software GL driver a rectangle that only copies a texel into a depth-less BGRA frame takes the
// driver's fast path, a small part of what shading the pixels costs; that is why a window drawn
// at a render scale is opened without a depth buffer (the scene target has its own).
#pragma once

#include "Engine/Render/GlProgram.h"
#include "Engine/Render/RenderTarget.h"

namespace Engine {

class SceneScaler {
public:
    // Builds the stretch program; false with the reason in `error`.
    bool Build(std::string& error);
    void Release();

    // Binds the scene target at `percent` of `width` x `height` when the scene is drawn through
    // it (below 100 %, or into a frame without depth), made or resized as needed. False: draw
    // straight into the frame (at 100 %, or when no target can be made, then at full size).
    bool Begin(int percent, bool frameHasDepth, int width, int height);
    // Stretches the scene target over `frameBuffer`'s `width` x `height` and binds it again.
    void Finish(unsigned frameBuffer, int width, int height, unsigned emptyVao);

    int Width() const { return target_.Width(); }
    int Height() const { return target_.Height(); }

    // Whether the bound draw framebuffer has a depth buffer.
    static bool BoundFrameHasDepth();

private:
    RenderTarget target_;
    GlProgram stretch_;
};

} // namespace Engine
