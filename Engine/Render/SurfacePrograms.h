// The surface shader built once per set of material features (Shaders::SurfaceFeature), each
// on first use, and which frame's uniforms each one holds. Needs a current OpenGL context.
#pragma once

#include "Engine/Render/GlProgram.h"
#include "Engine/Render/Shaders.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Engine {

class SurfacePrograms {
public:
    // The program for `features`; null (reported once) when it does not build.
    GlProgram* Get(unsigned features);
    // True the first time the program for `features` is asked about in `frame`: its frame
    // uniforms are then to be set.
    bool FirstUseIn(unsigned features, uint64_t frame);
    void Clear();

private:
    std::array<std::unique_ptr<GlProgram>, Shaders::SurfaceVariants> programs_;
    std::array<uint64_t, Shaders::SurfaceVariants> frameSet_{};
    std::array<bool, Shaders::SurfaceVariants> failed_{};
};

} // namespace Engine
