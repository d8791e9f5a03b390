#include "Engine/Render/Shaders.h"

namespace Engine::Shaders {

namespace {
#define TARVIO_SKY_FUNCTION                                                                                  \
    "uniform vec3 uSkyTop;\n"                                                                                \
    "uniform vec3 uSkyHorizon;\n"                                                                            \
    "uniform vec3 uSkyBelow;\n"                                                                              \
    "vec3 SkyColor(vec3 dir) {\n"                                                                            \
    "    float h = dir.y;\n"                                                                                 \
    "    if (h >= 0.0) return mix(uSkyHorizon, uSkyTop, sqrt(clamp(h, 0.0, 1.0)));\n"                        \
    "    return mix(uSkyHorizon, uSkyBelow, clamp(-h * 4.0, 0.0, 1.0));\n"                                   \
    "}\n"
} // namespace

// Light and the fog's colour are worked out per vertex: the meshes are flat shaded (one normal per
// face), so the picture is the same and the fragment work stays small.
const char* const kSurfaceVertex = "#version 330 core\n" TARVIO_SKY_FUNCTION R"(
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
uniform vec4 uTextureTransform; // scale xy, offset zw
uniform bool uUseVertexColor;
uniform bool uUnlit;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform bool uSolidBackground;
uniform vec3 uBackground;
out vec4 vColor;
out vec3 vLight;
out vec3 vFogColor;
out vec3 vFromCamera;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vColor = uUseVertexColor ? aColor : vec4(1.0);
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vLight = vec3(1.0);
    if (!uUnlit) {
        vec3 n = normalize(mat3(aNormalX.xyz, aNormalY.xyz, aNormalZ.xyz) * aNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        vLight = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uLightColor * diffuse;
    }
    // The fog's colour changes slowly over a face, its amount does not: the amount is taken per
    // pixel from the exactly interpolated offset to the camera.
    vFromCamera = world.xyz - uCameraPosition;
    vFogColor = uSolidBackground ? uBackground : SkyColor(vFromCamera / max(length(vFromCamera), 1e-4));
    gl_Position = uViewProjection * world;
}
)";

const char* const kSurfaceFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vLight;
in vec3 vFogColor;
in vec3 vFromCamera;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uUseTexture;
uniform bool uFog;
uniform vec2 uFogRange; // start, end
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uUseTexture) base *= texture(uTexture, vUv);
    vec3 color = base.rgb * vLight;
    if (uFog) {
        float f = clamp((length(vFromCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, vFogColor, f * f * (3.0 - 2.0 * f));
    }
    fragColor = vec4(color, base.a);
}
)";

// The view ray through each corner is worked out per vertex: unnormalised it is linear across
// the screen, so the pixels only normalise it.
const char* const kSkyVertex = R"(#version 330 core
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

const char* const kSkyFragment = "#version 330 core\n" TARVIO_SKY_FUNCTION R"(
in vec3 vRay;
out vec4 fragColor;
void main() {
    // A touch of ordered noise hides the 8-bit steps of the wide, slow gradient.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(SkyColor(normalize(vRay)) + (noise - 0.5) / 255.0, 1.0);
}
)";

const char* const kFadeVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kFadeFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

#undef TARVIO_SKY_FUNCTION

} // namespace Engine::Shaders
