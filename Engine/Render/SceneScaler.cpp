/*
 * Draws the 3D scene into an offscreen target and copies it over the frame afterwards. The caller
 * asks BoundFrameHasDepth while the frame is still bound, passes the answer to Begin, draws the
 * scene, and calls Finish only if Begin returned true. Finish needs the program from Build, while
 * the target is made by Begin on demand.
 */
#include "Engine/Render/SceneScaler.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Shaders.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Engine {

bool SceneScaler::Build(std::string& error) {
    return stretch_.Build(Shaders::StretchVertex, Shaders::StretchFragment, "stretch", error);
}

void SceneScaler::Release() {
    target_.Release();
    stretch_.Release();
}

bool SceneScaler::BoundFrameHasDepth() {
    GLint frameBuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frameBuffer);
    GLint bits = 0;
    // The window's own framebuffer names its depth GL_DEPTH, a framebuffer object
    // GL_DEPTH_ATTACHMENT, so each needs its own query.
    if (frameBuffer == 0) {
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
        return bits > 0;
    }
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    return type != GL_NONE;
}

bool SceneScaler::Begin(int percent, bool frameHasDepth, int width, int height) {
    if (percent >= 100 && frameHasDepth) {
        target_.Release();
        return false;
    }
    // A frame without depth gets here even at 100 % or more. The sizes round down: 1279 pixels at
    // 50 % give 639.
    percent = std::min(percent, 100);
    const int w = std::max(1, width * percent / 100), h = std::max(1, height * percent / 100);
    if (target_.Width() != w || target_.Height() != h) {
        std::string error;
        if (!target_.Create(w, h, error)) {
            static bool reported = false;
            if (!reported) Log::Error("The scene is drawn at full size: " + error);
            reported = true;
            return false;
        }
    }
    target_.Bind();
    return true;
}

void SceneScaler::Finish(unsigned frameBuffer, int width, int height, unsigned emptyVao) {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.ColorTexture());
    stretch_.Use();
    // A core profile draw needs a vertex array bound, even though the shader takes its corners
    // from gl_VertexID.
    glBindVertexArray(emptyVao);
    // Two triangles, not one over-sized one: the driver's fast path takes rectangles.
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace Engine
