/*
 * Owns the OpenGL objects of an offscreen framebuffer and copies its pixels back to memory or into
 * a PNG. Create builds everything or, on failure, releases what it made, so a zero framebuffer id
 * means there is nothing to draw into. Both read methods put the previous read framebuffer back,
 * so they can be called in the middle of other drawing.
 */
#include "Engine/Render/RenderTarget.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace Engine {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    // Zeroed ids make a second Release harmless, as in a destructor that follows an explicit call.
    framebuffer_ = colorTexture_ = depthBuffer_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::Create(int width, int height, std::string& error, bool depth) {
    // Lets Create be called again to change the size. The old contents are gone even when the new
    // size is refused.
    Release();
    if (width <= 0 || height <= 0) {
        error = "a render target needs a positive size";
        return false;
    }
    width_ = width;
    height_ = height;
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
#ifdef __EMSCRIPTEN__
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
#else
    // Stored as BGRA, the window's own layout: the software driver then stretches it into the
    // window on its fast path (and does not shade every pixel of the stretch).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
#endif
    // OpenGL's default minifying filter expects mipmaps, and this texture has none; without a
    // plain filter it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    if (depth) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    // The check looks at the bound framebuffer, so it must come before the unbind. Create leaves
    // framebuffer 0 bound, whatever was bound before.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete (status " + std::to_string(status) + ")";
        Release();
        return false;
    }
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Unbind does not restore the viewport, so whoever draws next must set their own.
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
    // Empty before a successful Create, since the size is then 0 by 0.
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    if (!framebuffer_) return pixels;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

Color RenderTarget::ReadPixel(int x, int y) const {
    // Outside the target, or without a framebuffer, the answer is Color::Clear() and OpenGL is not
    // asked.
    if (!framebuffer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    uint8_t p[4] = {};
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Bytes map to 0..1: 255 gives 1 and 51 gives 0.2.
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool RenderTarget::SavePng(const std::string& path) const {
    const auto pixels = ReadPixels();
    // OpenGL hands rows over bottom first while PNG starts at the top. The flip flag is global to
    // stb_image_write, so it is switched off again after writing; other writers would otherwise
    // come out upside down.
    stbi_flip_vertically_on_write(1);
    const bool ok = stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
    stbi_flip_vertically_on_write(0);
    return ok;
}

} // namespace Engine
