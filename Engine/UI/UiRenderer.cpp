/*
 * Uploads one frame's triangles and draws them over whatever the current framebuffer holds. Draw
 * is the entry: it frees released textures, calls Init once when there is first something to draw,
 * then goes through the commands in order, switching between a textured and a plain program and
 * calling Bind for the textured ones. Upload state lives on each UiTexture, not here, so Bind can
 * tell from the texture alone whether its pixels must be sent. Every call into OpenGL needs the
 * context current.
 */
#include "Engine/UI/UiRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/ShaderVersion.h"
#include "Engine/UI/Sprite.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Engine::UI {

namespace {
// Maps pixels to clip space with the origin at the bottom left: on a screen 1920 wide, x = 0 gives
// -1, 960 gives 0 and 1920 gives 1.
const char* const Vertex = TARVIO_GLSL_VERSION R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const Fragment = TARVIO_GLSL_VERSION R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Plain quads (the white sprite) skip the texture fetch, the costliest part of a pixel.
const char* const PlainFragment = TARVIO_GLSL_VERSION R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";
} // namespace

// Both programs are built before any buffer is made, so a failed build leaves vao_, vbo_ and ebo_
// at 0.
bool UiRenderer::Init() {
    std::string error;
    if (!program_.Build(Vertex, Fragment, "interface", error) ||
        !plainProgram_.Build(Vertex, PlainFragment, "plain interface", error)) {
        Log::Error("The interface shader does not build: " + error);
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so Draw gets the index buffer back by binding vao_
    // alone; the GL_ARRAY_BUFFER binding is not kept that way and Draw repeats it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glBindVertexArray(0);
    return true;
}

// Leaves the texture bound, uploading first if it has no handle yet or its version has moved on
// since the last upload. A null texture stands for the white sprite.
unsigned UiRenderer::Bind(const UiTexture* texture) {
    if (!texture) texture = Sprites::White()->texture.get();
    unsigned handle = texture->GpuHandle();
    if (handle && texture->UploadedVersion() == texture->Version()) {
        glBindTexture(GL_TEXTURE_2D, handle);
        return handle;
    }
    const bool fresh = handle == 0;
    if (fresh) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // Rows are tightly packed, while GL by default expects each to start on a multiple of 4 bytes:
    // an alpha texture 5 pixels wide would be read 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
    // WebGL 2 has no texture swizzle: an alpha texture goes up as white with that alpha.
    if (texture->Format() == TextureFormat::Alpha8) {
        std::vector<unsigned char> rgba(texture->Pixels().size() * 4, 255);
        for (size_t i = 0; i < texture->Pixels().size(); ++i)
            rgba[i * 4 + 3] = texture->Pixels()[i];
        if (fresh) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, rgba.data());
            // The default minifying filter wants mipmaps, and none are uploaded; without this the
            // texture would be incomplete and not sample properly.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, rgba.data());
        }
        texture->SetGpuHandle(handle, texture->Version());
        return handle;
    }
#endif
    const bool alpha = texture->Format() == TextureFormat::Alpha8;
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->Width(), texture->Height(), 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture->Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#ifndef __EMSCRIPTEN__
        if (alpha) {
            // Coverage sits in the red channel: a stored 255 samples as (1, 1, 1, 1) and 0 as (1,
            // 1, 1, 0), so the shader's multiplication keeps the vertex colour and scales its
            // alpha.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
#endif
    } else {
        // A texture's size and format are fixed at construction, so a new version fits the
        // existing storage, and the filters and swizzle set on the first upload still hold.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), alpha ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->Pixels().data());
    }
    texture->SetGpuHandle(handle, texture->Version());
    return handle;
}

void UiRenderer::Draw(const UiMesh& mesh, int width, int height, uint32_t skipIndices) {
    // Done before the early return, so handles are freed even on frames with nothing to draw.
    for (unsigned handle : UiTexture::TakeReleasedHandles())
        glDeleteTextures(1, &handle);
    if (mesh.Commands().empty() || failed_) return;
    if (!ready_) {
        ready_ = Init();
        // A failed build is remembered, so it is neither retried nor logged again each frame.
        failed_ = !ready_;
        if (failed_) return;
    }
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE),
                    blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over the scene; the framebuffer's alpha stays opaque for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);

    // Uniforms belong to the program in use, so each one is given the screen size. The textured
    // program comes last because the loop starts with plain = false.
    plainProgram_.Use();
    glUniform2f(plainProgram_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.Uniform("uTexture"), 0);
    bool plain = false;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(UiVertex)),
                 mesh.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STREAM_DRAW);
    // Commands are copied, so trimming leaves the mesh untouched. The skip is used up from the
    // front and carries over: skipping 6 turns a first command of 30 indices into 24 starting at
    // 6, and one of exactly 6 is dropped.
    for (UiDrawCommand command : mesh.Commands()) {
        const uint32_t skip = std::min(skipIndices, command.indexCount);
        command.firstIndex += skip;
        command.indexCount -= skip;
        skipIndices -= skip;
        if (command.indexCount == 0) continue;
        if (Sprites::IsPlain(command.texture) != plain) {
            plain = !plain;
            (plain ? plainProgram_ : program_).Use();
        }
        if (!plain) Bind(command.texture);
        // The offset into the index buffer is in bytes: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
    if (depth) glEnable(GL_DEPTH_TEST);
    if (cull) glEnable(GL_CULL_FACE);
    if (!blend) glDisable(GL_BLEND);
}

} // namespace Engine::UI
