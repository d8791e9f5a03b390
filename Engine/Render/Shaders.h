// GLSL 330 core sources of the renderer: the lit, fogged surface shader every mesh, line,
// trail and particle uses, the full-screen sky gradient behind them and the flat fade colour
// over everything. The sky function is shared so fog fades geometry into exactly the sky colour
// behind it. Light and the fog's colour are worked out per vertex (the look is flat shaded), the
// fog's amount per pixel.
#pragma once

namespace Engine::Shaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFadeVertex;
extern const char* const kFadeFragment;

} // namespace Engine::Shaders
