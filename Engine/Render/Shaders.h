// GLSL 330 core sources of the renderer: the lit, fogged surface shader every mesh, line,
// trail and particle uses, and the full-screen sky gradient behind them. The sky function is
// shared so fog fades geometry into exactly the sky colour behind it.
#pragma once

namespace Engine::Shaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

} // namespace Engine::Shaders
