// An OpenGL 3.3 core context with nothing on screen, for tests, benchmarks and tools: a
// surfaceless EGL context where the driver offers one (no display needed), else a hidden SDL
// window on the current display. Draw into a RenderTarget; the default framebuffer may not exist.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class OffscreenContext {
public:
    // Null with the reason in `error` when no context can be made here.
    static std::unique_ptr<OffscreenContext> Create(std::string& error);
    virtual ~OffscreenContext() = default;
    // Makes the context current on this thread again.
    virtual void MakeCurrent() = 0;
};

} // namespace Engine
