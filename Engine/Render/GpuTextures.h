// Textures on the GPU: one GL texture per Texture, uploaded on first use and again when the
// texture's version changes. Needs a current context.
#pragma once

#include "Engine/Render/Texture.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

class GpuTextures {
public:
    GpuTextures() = default;
    ~GpuTextures() { Clear(); }
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL name of `texture`, uploading it if needed.
    unsigned Get(const Texture& texture);
    void Clear();

private:
    struct Entry {
        unsigned id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
};

} // namespace Engine
