/*
 * Holds the GLSL text of the renderer's programs and assembles the surface program's variants. A
 * surface source is the version lines, then one define per feature bit, then a shared body whose
 * #ifdef blocks pick the inputs, uniforms and steps. The sky, fade and stretch sources are fixed
 * strings joined at compile time. The sky function is pasted into both the surface vertex shader
 * and the sky fragment shader, so a change to it moves the fog colour and the background together.
 */
#include "Engine/Render/Shaders.h"

#include "Engine/Render/ShaderVersion.h"

namespace Engine::Shaders {

namespace {
// Expects a unit direction, so h is the sine of the angle above the horizon. The square root makes
// the colour change fastest near the horizon: h = 0.25 is already halfway to uSkyTop. Below it the
// blend is linear and complete at h = -0.25.
#define TARVIO_SKY_FUNCTION                                                                                  \
    "uniform vec3 uSkyTop;\n"                                                                                \
    "uniform vec3 uSkyHorizon;\n"                                                                            \
    "uniform vec3 uSkyBelow;\n"                                                                              \
    "vec3 SkyColor(vec3 dir) {\n"                                                                            \
    "    float h = dir.y;\n"                                                                                 \
    "    if (h >= 0.0) return mix(uSkyHorizon, uSkyTop, sqrt(clamp(h, 0.0, 1.0)));\n"                        \
    "    return mix(uSkyHorizon, uSkyBelow, clamp(-h * 4.0, 0.0, 1.0));\n"                                   \
    "}\n"

// The instance matrix at location 4 takes up locations 4 to 7, which is why the normal columns
// start at 8. The ambient light runs from ground to sky with the normal's height: straight down
// gives 0, sideways 0.5, straight up 1. uFog turns distance into a linear amount: for fog from 100
// to 300 units it holds 0.005 and -0.5, so 200 units give 0.5. The amount leaves here unclamped.
const char* const SurfaceVertexBody = TARVIO_SKY_FUNCTION R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
// Per instance: the model matrix and the matrix for normals (its inverse transpose).
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aNormalX;
layout(location = 9) in vec4 aNormalY;
layout(location = 10) in vec4 aNormalZ;
uniform mat4 uViewProjection;
uniform vec4 uColor;
#ifndef TEXTURED
// A cover over the scene as min(colour, clamp) * scale + add: no cover is (huge, 1, 0).
uniform vec3 uCoverClamp;
uniform vec3 uCoverScale;
uniform vec3 uCoverAdd;
#endif
out vec4 vShade; // colour times light, and alpha
#ifdef TEXTURED
uniform vec4 uTextureTransform; // scale xy, offset zw
out vec2 vUv;
#endif
#ifdef LIT
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#endif
#ifdef FOGGED
uniform vec3 uCameraPosition;
uniform bool uSolidBackground;
uniform vec3 uBackground;
uniform vec2 uFog; // distance to amount: scale and offset
out vec3 vFogColor;
out float vFog;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 shade = uColor;
#ifdef VERTEX_COLOR
    shade *= aColor;
#endif
#ifdef LIT
    vec3 n = normalize(mat3(aNormalX.xyz, aNormalY.xyz, aNormalZ.xyz) * aNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    shade.rgb *= mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uLightColor * diffuse;
#endif
#ifndef TEXTURED
    // The cover mixed in per vertex (clamped first, as the framebuffer keeps the colour): the fog
    // then mixes covered colours with a covered fog colour, which is the covered fogged colour,
    // and blended draws blend covered colours, which is the covered blend.
    shade.rgb = min(shade.rgb, uCoverClamp) * uCoverScale + uCoverAdd;
#endif
    vShade = shade;
#ifdef TEXTURED
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#endif
#ifdef FOGGED
    // Colour and amount per vertex: over the ground's cells the distance to the camera is close
    // to linear wherever the fog has begun, and the pixels only shape the clamped amount.
    vec3 fromCamera = world.xyz - uCameraPosition;
    float distance = length(fromCamera);
    vFog = distance * uFog.x + uFog.y;
    vFogColor = uSolidBackground ? uBackground : SkyColor(fromCamera / max(distance, 1e-4));
#endif
    gl_Position = uViewProjection * world;
}
)";

// The fog amount is clamped only after interpolation, as clamping at the vertices would bend the
// ramp: between -0.5 and 1.5, a quarter of the way along is 0, but clamped ends would give 0.25.
// The cubic then eases both ends, turning 0.25 into about 0.16. Fog leaves alpha alone.
const char* const SurfaceFragmentBody = R"(
in vec4 vShade;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef FOGGED
in vec3 vFogColor;
in float vFog;
#endif
#ifdef TEXTURED
uniform vec3 uCoverClamp;
uniform vec3 uCoverScale;
uniform vec3 uCoverAdd;
#endif
out vec4 fragColor;
void main() {
    vec4 color = vShade;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef FOGGED
    float f = clamp(vFog, 0.0, 1.0);
    color.rgb = mix(color.rgb, vFogColor, f * f * (3.0 - 2.0 * f));
#endif
#ifdef TEXTURED
    // A texel scales the colour, so the cover goes on last here.
    color.rgb = min(color.rgb, uCoverClamp) * uCoverScale + uCoverAdd;
#endif
    fragColor = color;
}
)";

// GLSL wants #version ahead of everything else, and the defines must precede the body that tests
// them.
std::string Defines(unsigned features) {
    std::string text = TARVIO_GLSL_VERSION;
    if (features & Textured) text += "#define TEXTURED\n";
    if (features & Fogged) text += "#define FOGGED\n";
    if (features & VertexColor) text += "#define VERTEX_COLOR\n";
    if (features & Lit) text += "#define LIT\n";
    return text;
}
} // namespace

// Both stages of a program need the same feature bits, or their in and out variables differ: a
// Textured fragment shader reads vUv, which an untextured vertex shader does not write.
std::string SurfaceVertex(unsigned features) {
    return Defines(features) + SurfaceVertexBody;
}

std::string SurfaceFragment(unsigned features) {
    return Defines(features) + SurfaceFragmentBody;
}

// The view ray through each corner is worked out per vertex: unnormalised it is linear across
// the screen, so the pixels only normalise it.
const char* const SkyVertex = TARVIO_GLSL_VERSION R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The noise shifts a colour by at most half an 8-bit step either way, so a level of 100.3 comes
// out as 101 in about 30 % of pixels and as 100 in the rest.
const char* const SkyFragment = TARVIO_GLSL_VERSION TARVIO_SKY_FUNCTION R"(
in vec3 vRay;
out vec4 fragColor;
void main() {
    // A touch of ordered noise hides the 8-bit steps of the wide, slow gradient.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(SkyColor(normalize(vRay)) + (noise - 0.5) / 255.0, 1.0);
}
)";

// Drawn with three vertices and no buffers: IDs 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a
// triangle that contains the whole screen.
const char* const FadeVertex = TARVIO_GLSL_VERSION R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Alpha is passed on as it is, so a partial fade depends on blending being enabled.
const char* const FadeFragment = TARVIO_GLSL_VERSION R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// The scene target over the whole frame, as two triangles.
const char* const StretchVertex = TARVIO_GLSL_VERSION R"(
const vec2 kCorners[6] =
    vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0));
out vec2 vUv;
void main() {
    vUv = kCorners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A sampler uniform starts out at texture unit 0, the unit SceneScaler::Finish binds the scene's
// colour to.
const char* const StretchFragment = TARVIO_GLSL_VERSION R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

#undef TARVIO_SKY_FUNCTION

} // namespace Engine::Shaders
