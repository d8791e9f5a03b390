#include "Engine/Render/Renderer.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameDraws.h"
#include "Engine/Render/GlProgram.h"
#include "Engine/Render/GpuGeometry.h"
#include "Engine/Render/GpuTextures.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shaders.h"
#include "Engine/Render/StaticBatches.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace Engine {

namespace {

struct State {
    bool initialized = false;
    bool failed = false;
    GlProgram surface;
    GlProgram sky;
    GlProgram fade;
    unsigned emptyVao = 0;
    unsigned instanceBuffer = 0;
    GpuMeshCache meshes;
    GpuTextures textures;
    StaticBatches batches;
    FrameDraws draws;
    std::map<int, std::pair<int, std::function<void()>>> overlays; // id -> (order, pass)
    int nextOverlayId = 1;
    Color fadeColor{0.f, 0.f, 0.f, 0.f};
    RenderStats stats;
    uint64_t frame = 0;
};

// Never destroyed: at exit the GL context goes before statics do, and its objects with it.
State& S() {
    static auto* state = new State();
    return *state;
}

// Geometry no frame has drawn for this long (a mesh the game dropped) is freed.
constexpr uint64_t kKeepUnusedFrames = 120;

void SetVec3(GlProgram& p, const char* name, Vector3 v) {
    glUniform3f(p.Uniform(name), v.x, v.y, v.z);
}
void SetColor3(GlProgram& p, const char* name, Color c) {
    glUniform3f(p.Uniform(name), c.r, c.g, c.b);
}

void SetSky(GlProgram& p, const RenderSettings& rs) {
    SetColor3(p, "uSkyTop", rs.skyTop);
    SetColor3(p, "uSkyHorizon", rs.skyHorizon);
    SetColor3(p, "uSkyBelow", rs.skyBelow);
}

// What the camera sees this frame; without a camera the sky still shows, seen from the origin.
struct CameraSetup {
    FrameView view;
    bool solid = false;
    Color background;
};

CameraSetup SetUpCamera(int width, int height) {
    const RenderSettings& rs = RenderSettings::Current();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    CameraSetup c;
    c.view.cameraRight = Vector3::Right();
    c.view.cameraUp = Vector3::Up();
    c.background = rs.skyHorizon;
    Matrix4x4 view = Matrix4x4::Identity();
    Matrix4x4 projection = Matrix4x4::Perspective(60.f, aspect, 0.3f, 1000.f);
    if (const Camera* camera = Camera::Main()) {
        const Transform* t = camera->GetTransform();
        view = camera->ViewMatrix();
        projection = camera->ProjectionMatrix(aspect);
        c.view.cameraPosition = t->Position();
        c.view.cameraRight = t->Right();
        c.view.cameraUp = t->Up();
        c.solid = camera->clearFlags == CameraClearFlags::SolidColor;
        c.background = camera->backgroundColor;
    }
    c.view.viewProjection = projection * view;
    return c;
}

void SetFrameUniforms(GlProgram& p, const CameraSetup& c) {
    const RenderSettings& rs = RenderSettings::Current();
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, c.view.viewProjection.Data());
    SetSky(p, rs);
    const Light* light = Light::Main();
    const Vector3 lightDir = (light ? light->Direction() : rs.defaultSunDirection).Normalized();
    const Color lightColor = light ? light->color * light->intensity : rs.defaultSunColor;
    SetVec3(p, "uLightDirection", lightDir);
    SetColor3(p, "uLightColor", lightColor);
    SetColor3(p, "uAmbientSky", rs.ambientSky);
    SetColor3(p, "uAmbientGround", rs.ambientGround);
    SetVec3(p, "uCameraPosition", c.view.cameraPosition);
    glUniform2f(p.Uniform("uFogRange"), rs.fogStart, rs.fogEnd);
    glUniform1i(p.Uniform("uSolidBackground"), c.solid ? 1 : 0);
    SetColor3(p, "uBackground", c.background);
}

void ApplyMaterial(const Material& m, bool fogOn) {
    State& s = S();
    GlProgram& p = s.surface;
    glUniform4f(p.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1i(p.Uniform("uUseTexture"), m.texture ? 1 : 0);
    if (m.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.textures.Get(*m.texture));
    }
    glUniform4f(p.Uniform("uTextureTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                m.textureOffset.y);
    glUniform1i(p.Uniform("uUseVertexColor"), m.vertexColors ? 1 : 0);
    glUniform1i(p.Uniform("uUnlit"), m.unlit ? 1 : 0);
    glUniform1i(p.Uniform("uFog"), fogOn && m.fog ? 1 : 0);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void RunDraws(const std::vector<DrawCall>& draws, bool fogOn) {
    State& s = S();
    const Material* current = nullptr;
    for (const DrawCall& d : draws) {
        if (d.material != current) {
            ApplyMaterial(*d.material, fogOn);
            current = d.material;
        }
        d.geometry->Draw(s.instanceBuffer, d.instanceOffset, d.instances);
        ++s.stats.drawCalls;
        s.stats.triangles += d.geometry->IndexCount() / 3 * d.instances;
        if (d.instances > 1) ++s.stats.instancedDraws;
    }
}

void DrawFullScreen(GlProgram& program) {
    program.Use();
    glBindVertexArray(S().emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++S().stats.drawCalls;
}

// The sky fills only what the scene left empty (depth still at the far plane).
void DrawSky(const CameraSetup& c) {
    State& s = S();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    s.sky.Use();
    SetSky(s.sky, RenderSettings::Current());
    glUniformMatrix4fv(s.sky.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       c.view.viewProjection.Inverse().Data());
    SetVec3(s.sky, "uCameraPosition", c.view.cameraPosition);
    DrawFullScreen(s.sky);
    glDepthMask(GL_TRUE);
}

void DrawOverlays(int width, int height) {
    // Copies, so a pass may add or remove passes while they run.
    std::vector<std::pair<int, std::function<void()>>> passes;
    for (const auto& [id, entry] : S().overlays)
        passes.push_back(entry);
    std::stable_sort(passes.begin(), passes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, pass] : passes) {
        glViewport(0, 0, width, height);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        glUseProgram(0);
        pass();
    }
}

// A GL call the driver refused shows up here; each kind is reported once, not every frame.
void ReportGlErrors() {
    static std::set<unsigned> reported;
    if (S().frame % 120 != 1) return;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (!reported.insert(e).second) continue;
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", e);
        Log::Error(std::string("OpenGL error ") + code + " while drawing the frame");
    }
}

void EvictUnused() {
    State& s = S();
    if (s.frame % 30 != 0) return;
    s.draws.Evict(s.frame, kKeepUnusedFrames);
    s.meshes.Evict(s.frame, kKeepUnusedFrames);
}

// Starts the renderer on the first frame drawn; a context that cannot run it is reported once.
bool Ready() {
    State& s = S();
    if (s.initialized) return true;
    if (s.failed) return false;
    if (!Renderer::Initialize()) s.failed = true;
    return s.initialized;
}

} // namespace

bool Renderer::Initialize() {
    State& s = S();
    if (s.initialized) return true;
    std::string error;
    if (!s.surface.Build(Shaders::kSurfaceVertex, Shaders::kSurfaceFragment, "surface", error) ||
        !s.sky.Build(Shaders::kSkyVertex, Shaders::kSkyFragment, "sky", error) ||
        !s.fade.Build(Shaders::kFadeVertex, Shaders::kFadeFragment, "fade", error)) {
        Log::Error("The renderer cannot start: " + error);
        s.surface.Release();
        s.sky.Release();
        s.fade.Release();
        return false;
    }
    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceBuffer);
    s.surface.Use();
    glUniform1i(s.surface.Uniform("uTexture"), 0);
    glUseProgram(0);
    s.initialized = true;
    return true;
}

void Renderer::Shutdown() {
    State& s = S();
    if (!s.initialized) return;
    s.meshes.Clear();
    s.textures.Clear();
    s.batches.Clear();
    s.draws.Clear();
    s.surface.Release();
    s.sky.Release();
    s.fade.Release();
    glDeleteVertexArrays(1, &s.emptyVao);
    glDeleteBuffers(1, &s.instanceBuffer);
    s.emptyVao = s.instanceBuffer = 0;
    s.initialized = false;
}

bool Renderer::IsInitialized() {
    return S().initialized;
}

void Renderer::RenderScene(int width, int height) {
    State& s = S();
    if (!s.initialized || width <= 0 || height <= 0) return;
    ++s.frame;
    s.stats = {};
    const bool fog = RenderSettings::Current().fog;
    const CameraSetup camera = SetUpCamera(width, height);

    // Whatever the interface left behind last frame.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    s.draws.Collect(camera.view, s.meshes, s.batches, s.frame, s.stats);
    const auto& instances = s.draws.InstanceData();
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);

    // Models wind their front faces clockwise in the left-handed world.
    SetFrameUniforms(s.surface, camera);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    RunDraws(s.draws.Opaque(), fog);

    if (!camera.solid) {
        DrawSky(camera);
        s.surface.Use();
    }

    // Decals lying on the road (shadow, path line, trails) win the depth tie with it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -2.f);
    RunDraws(s.draws.Transparent(), fog);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    DrawOverlays(width, height);
    ReportGlErrors();
    EvictUnused();
}

void Renderer::DrawFade(int width, int height) {
    State& s = S();
    if (!s.initialized || width <= 0 || height <= 0 || s.fadeColor.a <= 0.f) return;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    s.fade.Use();
    glUniform4f(s.fade.Uniform("uColor"), s.fadeColor.r, s.fadeColor.g, s.fadeColor.b,
                Mathf::Clamp01(s.fadeColor.a));
    DrawFullScreen(s.fade);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::RenderFrame(int width, int height) {
    RenderScene(width, height);
    DrawFade(width, height);
}

int Renderer::AddOverlayPass(std::function<void()> pass, int order) {
    State& s = S();
    const int id = s.nextOverlayId++;
    s.overlays[id] = {order, std::move(pass)};
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    S().overlays.erase(id);
}

void Renderer::SetFadeColor(Color color) {
    S().fadeColor = color;
}
Color Renderer::FadeColor() {
    return S().fadeColor;
}

const RenderStats& Renderer::Stats() {
    return S().stats;
}

void Renderer::InstallFrameHook() {
    FrameLoop::AddHook(FramePhase::Render, [] {
        if (Ready()) RenderScene(Screen::Width(), Screen::Height());
    });
}

void Renderer::InstallFadeHook() {
    FrameLoop::AddHook(FramePhase::Render, [] {
        if (Ready()) DrawFade(Screen::Width(), Screen::Height());
    });
}

} // namespace Engine
