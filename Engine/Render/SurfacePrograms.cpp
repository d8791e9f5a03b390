/*
 * Keeps one surface program per feature set, built on demand, and tells the drawing code when a
 * program still needs its uniforms for the frame.
 */
#include "Engine/Render/SurfacePrograms.h"

#include "Engine/Core/Log.h"

#include <epoxy/gl.h>

#include <string>

namespace Engine {

GlProgram* SurfacePrograms::Get(unsigned features) {
    features %= Shaders::SurfaceVariants;
    auto& program = programs_[features];
    // A set that failed once gives null from here on, so the build and its log line are not
    // repeated until Clear.
    if (program || failed_[features]) return program.get();
    auto built = std::make_unique<GlProgram>();
    std::string error;
    if (!built->Build(Shaders::SurfaceVertex(features).c_str(), Shaders::SurfaceFragment(features).c_str(),
                      "surface", error)) {
        Log::Error("A surface shader does not build: " + error);
        failed_[features] = true;
        return nullptr;
    }
    built->Use();
    glUniform1i(built->Uniform("uTexture"), 0);
    program = std::move(built);
    return program.get();
}

bool SurfacePrograms::FirstUseIn(unsigned features, uint64_t frame) {
    features %= Shaders::SurfaceVariants;
    // Entries start at 0, so frame numbers must start above 0 for a first use to count.
    if (frameSet_[features] == frame) return false;
    frameSet_[features] = frame;
    return true;
}

void SurfacePrograms::Clear() {
    for (auto& p : programs_)
        p.reset();
    frameSet_.fill(0);
    failed_.fill(false);
}

} // namespace Engine
