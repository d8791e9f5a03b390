/*
 * Keeps a GL texture for each Texture address and refills it under the same GL name when the
 * version changes, so a name stays valid until Clear.
 */
#include "Engine/Render/GpuTextures.h"

#include <epoxy/gl.h>

namespace Engine {

unsigned GpuTextures::Get(const Texture& texture) {
    Entry& e = entries_[&texture];
    // This path binds nothing; only an upload leaves the texture bound, so callers must bind the
    // returned name themselves.
    if (e.id && e.version == texture.Version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    const bool nearest = texture.filter == TextureFilter::Nearest;
    // Mipmaps are built from level 0, so this follows the upload; both minifying filters below
    // need them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.version = texture.Version();
    return e.id;
}

void GpuTextures::Clear() {
    // Entries hold bare GL names, so these must be deleted before the map forgets them.
    for (auto& [texture, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    entries_.clear();
}

} // namespace Engine
