// Draws the interface over the 3D scene with OpenGL 3.3: the frame's UiMesh uploaded into one
// vertex buffer and drawn in its commands' order with alpha blending, each command with its
// texture (alpha-only glyph textures read as white with that alpha; plain white quads with no
// texture fetch at all). Needs a current context.
#pragma once

#include "Engine/Render/GlProgram.h"
#include "Engine/UI/UiMesh.h"

namespace Engine::UI {

class UiRenderer {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws `mesh` into the current framebuffer of `width` x `height` pixels, leaving out its
    // first `skipIndices` indices (a cover the scene was drawn with instead).
    void Draw(const UiMesh& mesh, int width, int height, uint32_t skipIndices = 0);

private:
    bool Init();
    unsigned Bind(const UiTexture* texture);

    GlProgram program_;
    GlProgram plainProgram_; // untextured, for plain quads
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    bool ready_ = false;
    bool failed_ = false;
};

} // namespace Engine::UI
