#include "Engine/Render/Renderer.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DynamicResolution.h"
#include "Engine/Render/FrameDraws.h"
#include "Engine/Render/GlProgram.h"
#include "Engine/Render/GpuGeometry.h"
#include "Engine/Render/GpuTextures.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/SceneScaler.h"
#include "Engine/Render/Shaders.h"
#include "Engine/Render/StaticBatches.h"
#include "Engine/Render/SurfacePrograms.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Engine {

namespace {

struct CameraSetup;

struct State {
    bool initialized = false;
    // Set while a window measures its frames (see SetLastFrameBusyMs).
    std::optional<float> lastFrameBusyMs;
    bool failed = false;
    SurfacePrograms surfaces;
    GlProgram* current = nullptr;        // the surface program in use
    const CameraSetup* camera = nullptr; // the frame's camera while it is drawn
    GlProgram sky;
    GlProgram fade;
    unsigned emptyVao = 0;
    unsigned instanceBuffer = 0;
    GpuMeshCache meshes;
    GpuTextures textures;
    StaticBatches batches;
    FrameDraws draws;
    std::map<int, std::pair<int, std::function<void()>>> overlays; // id -> (order, pass)
    std::map<int, std::function<void()>> prepasses;                // id -> pass, before the scene
    Color sceneCover{0.f, 0.f, 0.f, 0.f};                          // this frame's, from a prepass
    int nextOverlayId = 1;
    Color fadeColor{0.f, 0.f, 0.f, 0.f};
    RenderStats stats;
    uint64_t frame = 0;
    DynamicResolution scale;
    SceneScaler scaler; // the 3D scene below full size, stretched over the frame
};

// Never destroyed: at exit the GL context goes before statics do, and its objects with it.
State& S() {
    static auto* state = new State();
    return *state;
}

// Geometry no frame has drawn for this long (a mesh the game dropped) is freed.
constexpr uint64_t KeepUnusedFrames = 120;

void SetVec3(GlProgram& p, const char* name, Vector3 v) {
    glUniform3f(p.Uniform(name), v.x, v.y, v.z);
}
void SetColor3(GlProgram& p, const char* name, Color c) {
    glUniform3f(p.Uniform(name), c.r, c.g, c.b);
}

// `c` under this frame's cover, where the colour is mixed before the cover would be.
Color Covered(Color c) {
    const Color cover = S().sceneCover;
    return cover.a > 0.f ? Color::LerpUnclamped(c, cover, cover.a) : c;
}

// The sky's colours are mixed into it, so a covered sky is the sky of covered colours.
void SetSky(GlProgram& p, const RenderSettings& rs, bool covered) {
    SetColor3(p, "uSkyTop", covered ? Covered(rs.skyTop) : rs.skyTop);
    SetColor3(p, "uSkyHorizon", covered ? Covered(rs.skyHorizon) : rs.skyHorizon);
    SetColor3(p, "uSkyBelow", covered ? Covered(rs.skyBelow) : rs.skyBelow);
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

// Untextured programs mix the cover in per vertex and fog towards covered colours; textured ones
// cover their fogged colour last.
void SetFrameUniforms(GlProgram& p, const CameraSetup& c, bool textured) {
    const RenderSettings& rs = RenderSettings::Current();
    // Exactly the colour without a cover: min with a huge clamp, times 1, plus 0.
    const Color cover = S().sceneCover;
    const bool on = cover.a > 0.f;
    const float clamp = on ? 1.f : 3.0e38f, keep = 1.f - cover.a;
    glUniform3f(p.Uniform("uCoverClamp"), clamp, clamp, clamp);
    glUniform3f(p.Uniform("uCoverScale"), keep, keep, keep);
    glUniform3f(p.Uniform("uCoverAdd"), cover.r * cover.a, cover.g * cover.a, cover.b * cover.a);
    glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, c.view.viewProjection.Data());
    SetSky(p, rs, !textured);
    const Light* light = Light::Main();
    const Vector3 lightDir = (light ? light->Direction() : rs.defaultSunDirection).Normalized();
    const Color lightColor = light ? light->color * light->intensity : rs.defaultSunColor;
    SetVec3(p, "uLightDirection", lightDir);
    SetColor3(p, "uLightColor", lightColor);
    SetColor3(p, "uAmbientSky", rs.ambientSky);
    SetColor3(p, "uAmbientGround", rs.ambientGround);
    SetVec3(p, "uCameraPosition", c.view.cameraPosition);
    const float fogScale = 1.f / std::max(rs.fogEnd - rs.fogStart, 0.001f);
    glUniform2f(p.Uniform("uFog"), fogScale, -rs.fogStart * fogScale);
    glUniform1i(p.Uniform("uSolidBackground"), c.solid ? 1 : 0);
    SetColor3(p, "uBackground", textured ? c.background : Covered(c.background));
}

unsigned Features(const Material& m, bool fogOn) {
    unsigned f = 0;
    if (m.texture) f |= Shaders::Textured;
    if (fogOn && m.fog) f |= Shaders::Fogged;
    if (m.vertexColors) f |= Shaders::VertexColor;
    if (!m.unlit) f |= Shaders::Lit;
    return f;
}

// False when the material's program cannot be used: its draws are left out.
bool ApplyMaterial(const Material& m, bool fogOn) {
    State& s = S();
    const unsigned features = Features(m, fogOn);
    GlProgram* p = s.surfaces.Get(features);
    if (!p) return false;
    if (p != s.current) {
        p->Use();
        s.current = p;
    }
    if (s.surfaces.FirstUseIn(features, s.frame))
        SetFrameUniforms(*p, *s.camera, (features & Shaders::Textured) != 0);
    glUniform4f(p->Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    if (m.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.textures.Get(*m.texture));
        glUniform4f(p->Uniform("uTextureTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                    m.textureOffset.y);
    }
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    return true;
}

void RunDraws(const std::vector<DrawCall>& draws, bool fogOn) {
    State& s = S();
    const Material* current = nullptr;
    bool usable = false;
    for (const DrawCall& d : draws) {
        if (d.material != current) {
            usable = ApplyMaterial(*d.material, fogOn);
            current = d.material;
        }
        if (!usable) continue;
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
    SetSky(s.sky, RenderSettings::Current(), true);
    glUniformMatrix4fv(s.sky.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       c.view.viewProjection.Inverse().Data());
    SetVec3(s.sky, "uCameraPosition", c.view.cameraPosition);
    DrawFullScreen(s.sky);
    glDepthMask(GL_TRUE);
}

void RunPrepasses() {
    // Copies, so a pass may add or remove passes while they run.
    std::vector<std::function<void()>> passes;
    for (const auto& [id, pass] : S().prepasses)
        passes.push_back(pass);
    for (const auto& pass : passes)
        pass();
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
    s.draws.Evict(s.frame, KeepUnusedFrames);
    s.meshes.Evict(s.frame, KeepUnusedFrames);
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
    // The common lit, vertex-coloured, fogged program is built now so a context that cannot run
    // the surface shader is found at start; the other feature sets follow when first drawn.
    const unsigned common = Shaders::Fogged | Shaders::VertexColor | Shaders::Lit;
    if (!s.surfaces.Get(common) || !s.sky.Build(Shaders::SkyVertex, Shaders::SkyFragment, "sky", error) ||
        !s.fade.Build(Shaders::FadeVertex, Shaders::FadeFragment, "fade", error) || !s.scaler.Build(error)) {
        if (!error.empty()) Log::Error("The renderer cannot start: " + error);
        s.surfaces.Clear();
        s.sky.Release();
        s.fade.Release();
        s.scaler.Release();
        return false;
    }
    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceBuffer);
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
    s.scaler.Release();
    s.surfaces.Clear();
    s.current = nullptr;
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
    s.sceneCover = Color::Clear();
    RunPrepasses();
    s.stats.sceneCovered = s.sceneCover.a > 0.f;
    const bool fog = RenderSettings::Current().fog;
    const CameraSetup camera = SetUpCamera(width, height);
    s.camera = &camera;
    s.current = nullptr;

    // The scene goes into the frame's own framebuffer, or below full size into the scene target.
    GLint frameBuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frameBuffer);
    s.scale.SetPixels(width * height);
    const bool scaled = s.scaler.Begin(s.scale.Percent(), SceneScaler::BoundFrameHasDepth(), width, height);
    if (!scaled) glViewport(0, 0, width, height);
    s.stats.sceneWidth = scaled ? s.scaler.Width() : width;
    s.stats.sceneHeight = scaled ? s.scaler.Height() : height;

    // Whatever the interface left behind last frame.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Color clear = Covered(camera.background);
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glClearDepth(1.0);
    // The sky covers every pixel the scene leaves empty, so only a solid background needs the colour.
    glClear(camera.solid ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

    s.draws.Collect(camera.view, s.meshes, s.batches, s.frame, s.stats);
    const auto& instances = s.draws.InstanceData();
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);

    // Models wind their front faces clockwise in the left-handed world.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    RunDraws(s.draws.Opaque(), fog);

    if (!camera.solid) {
        DrawSky(camera);
        s.current = nullptr;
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
    s.camera = nullptr;
    s.current = nullptr;
    if (scaled) s.scaler.Finish(static_cast<unsigned>(frameBuffer), width, height, s.emptyVao);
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

int Renderer::AddScenePrepass(std::function<void()> pass) {
    State& s = S();
    const int id = s.nextOverlayId++;
    s.prepasses[id] = std::move(pass);
    return id;
}

void Renderer::RemoveScenePrepass(int id) {
    S().prepasses.erase(id);
}

void Renderer::SetSceneCover(Color color) {
    S().sceneCover = {color.r, color.g, color.b, Mathf::Clamp01(color.a)};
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

void Renderer::SetRenderScale(int percent) {
    S().scale.SetCeiling(percent);
}

int Renderer::RenderScale() {
    return S().scale.Percent();
}

void Renderer::SetDynamicRenderScale(bool enabled, float budgetMs) {
    S().scale.SetEnabled(enabled, budgetMs);
}

bool Renderer::DynamicRenderScale() {
    return S().scale.Enabled();
}

void Renderer::SetLastFrameBusyMs(std::optional<float> busyMs) {
    S().lastFrameBusyMs = busyMs;
}

void Renderer::AddFrameBusyTime(float busyMs, float frameSeconds) {
    S().scale.AddFrame(busyMs, frameSeconds);
}

void Renderer::InstallFrameHook() {
    FrameLoop::AddHook(FramePhase::Render, [] {
        if (!Ready()) return;
        // The last whole frame's busy time, swap to swap, steers the dynamic scale.
        if (S().lastFrameBusyMs) AddFrameBusyTime(*S().lastFrameBusyMs, Time::UnscaledDeltaTime());
        RenderScene(Screen::Width(), Screen::Height());
    });
}

void Renderer::InstallFadeHook() {
    FrameLoop::AddHook(FramePhase::Render, [] {
        if (Ready()) DrawFade(Screen::Width(), Screen::Height());
    });
}

} // namespace Engine
