#include "Engine/Render/Shaders.h"

namespace Engine::Shaders {

namespace {
#define TARVIO_SKY_FUNCTION                                                                                  \
    "uniform vec3 uSkyTop;\n"                                                                                \
    "uniform vec3 uSkyHorizon;\n"                                                                            \
    "uniform vec3 uSkyBelow;\n"                                                                              \
    "vec3 SkyColor(vec3 dir) {\n"                                                                            \
    "    float h = dir.y;\n"                                                                                 \
    "    if (h >= 0.0) return mix(uSkyHorizon, uSkyTop, pow(clamp(h, 0.0, 1.0), 0.6));\n"                    \
    "    return mix(uSkyHorizon, uSkyBelow, clamp(-h * 4.0, 0.0, 1.0));\n"                                   \
    "}\n"
} // namespace

// Light and fog are worked out per vertex: the meshes are flat shaded (one normal per face) and
// finely enough cut for fog, so the picture is the same and the fragment work stays tiny.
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
uniform bool uFog;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange; // start, end
uniform bool uSolidBackground;
uniform vec3 uBackground;
out vec4 vColor;
out vec3 vLight;
out vec4 vFog; // colour, amount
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
    vFog = vec4(0.0);
    if (uFog) {
        vec3 toPoint = world.xyz - uCameraPosition;
        float dist = length(toPoint);
        float f = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        vec3 fogColor = uSolidBackground ? uBackground : SkyColor(toPoint / max(dist, 0.0001));
        vFog = vec4(fogColor, f * f * (3.0 - 2.0 * f));
    }
    gl_Position = uViewProjection * world;
}
)";

const char* const kSurfaceFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vLight;
in vec4 vFog;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uUseTexture;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uUseTexture) base *= texture(uTexture, vUv);
    fragColor = vec4(mix(base.rgb * vLight, vFog.rgb, vFog.a), base.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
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

const char* const kSkyFragment = "#version 330 core\n" TARVIO_SKY_FUNCTION R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    fragColor = vec4(SkyColor(dir), 1.0);
}
)";

#undef TARVIO_SKY_FUNCTION

} // namespace Engine::Shaders
