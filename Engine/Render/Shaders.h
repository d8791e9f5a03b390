// GLSL 330 core sources of the renderer: the surface shader every mesh, line, trail and particle
// uses, the full-screen sky gradient behind them and the flat fade colour over everything. The
// sky function is shared so fog fades geometry into exactly the sky colour behind it.
//
// The surface shader is built once per set of material features it needs, so no pixel pays for
// a texture fetch, fog or light that its material does not use. Colour, vertex colour and light
// are multiplied per vertex (the look is flat shaded: the product is the same over a face), and
// so are the fog's colour and linear amount; the pixels only shape that amount and fetch the
// texture.
#pragma once

#include <string>

namespace Engine::Shaders {

// Material features a surface program is specialised for; OR them together.
enum SurfaceFeature : unsigned {
    Textured = 1u,    // multiplies by a texture
    Fogged = 2u,      // fades into the sky (or the background colour) with distance
    VertexColor = 4u, // multiplies by the mesh's vertex colours
    Lit = 8u,         // sun and ambient light; without it the colour shows as it is
};
constexpr unsigned SurfaceVariants = 16;

// The full sources of the surface program with `features`.
std::string SurfaceVertex(unsigned features);
std::string SurfaceFragment(unsigned features);

extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const FadeVertex;
extern const char* const FadeFragment;
extern const char* const StretchVertex;
extern const char* const StretchFragment;

} // namespace Engine::Shaders
