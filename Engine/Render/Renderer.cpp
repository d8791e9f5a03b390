#include "Engine/Render/Renderer.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/GlProgram.h"
#include "Engine/Render/GpuGeometry.h"
#include "Engine/Render/GpuTextures.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shaders.h"
#include "Engine/Render/StaticBatches.h"
#include "Engine/Render/TrailRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

namespace Engine {

namespace {

// Geometry the game rebuilds every frame (lines, trails, particles) and its last use.
struct Scratch {
    Mesh mesh;
    uint64_t lastUsed = 0;
};

// One draw call: a geometry with a material, drawn for `instances` matrices.
struct Draw {
    const GpuGeometry* geometry = nullptr;
    const Material* material = nullptr;
    size_t instanceOffset = 0; // bytes into the frame's instance data
    int instances = 1;
    float distance = 0.f; // transparent sorting
};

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
    std::unordered_map<const void*, Scratch> scratch;
    std::map<int, std::pair<int, std::function<void()>>> overlays; // id -> (order, pass)
    int nextOverlayId = 1;
    Color fadeColor{0.f, 0.f, 0.f, 0.f};
    RenderStats stats;
    uint64_t frame = 0;
    std::vector<float> instanceData;
};

// Never destroyed: at exit the GL context goes before statics do, and its objects with it.
State& S() {
    static auto* state = new State();
    return *state;
}

constexpr uint64_t kKeepUnusedFrames = 120;

size_t PushInstance(std::vector<float>& data, const Matrix4x4& model) {
    const size_t offset = data.size() * sizeof(float);
    data.insert(data.end(), model.m, model.m + 16);
    const Matrix4x4 n = model.Inverse().Transpose();
    for (int col = 0; col < 3; ++col)
        data.insert(data.end(), {n(0, col), n(1, col), n(2, col), 0.f});
    return offset;
}

Mesh& ScratchMesh(const void* owner) {
    Scratch& s = S().scratch[owner];
    s.lastUsed = S().frame;
    return s.mesh;
}

float DistanceToBox(const Bounds& box, Vector3 p) {
    const Vector3 nearest = Vector3::Max(box.min, Vector3::Min(box.max, p));
    return Vector3::Distance(nearest, p);
}

// In the view volume and not wholly past the fog's end, where it would be drawn in the exact colour
// of the sky behind it.
bool InView(const Frustum& frustum, const Bounds& box, Vector3 cameraPos) {
    if (!frustum.Intersects(box)) return false;
    const RenderSettings& rs = RenderSettings::Current();
    return !rs.fog || DistanceToBox(box, cameraPos) < rs.fogEnd;
}

Vector3 ToVec3(Color c) {
    return {c.r, c.g, c.b};
}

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

void RunDraws(const std::vector<Draw>& draws, bool fogOn) {
    State& s = S();
    const Material* current = nullptr;
    for (const Draw& d : draws) {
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

// The opaque scene: static batches in view, then moving meshes grouped by mesh and material.
void CollectOpaque(const Frustum& frustum, std::vector<Draw>& out, std::vector<Draw>& transparent,
                   Vector3 cameraPos) {
    State& s = S();
    const auto& renderers = RenderList<MeshRenderer>::All();
    s.batches.Refresh(renderers);
    const Matrix4x4 identity = Matrix4x4::Identity();
    const size_t identityOffset = PushInstance(s.instanceData, identity);
    for (const auto& batch : s.batches.Batches()) {
        // Every batch stays uploaded, so turning round never waits for an upload.
        const GpuGeometry& geometry = s.meshes.Get(batch->mesh, s.frame);
        if (!InView(frustum, batch->bounds, cameraPos)) continue;
        out.push_back(
            {&geometry, batch->material, identityOffset, 1, DistanceToBox(batch->bounds, cameraPos)});
        ++s.stats.staticBatches;
        s.stats.renderersDrawn += batch->renderers;
    }

    struct Group {
        const GpuGeometry* geometry;
        const Material* material;
        std::vector<Matrix4x4> models;
        float distance = 1e30f;
    };
    std::map<std::pair<const Mesh*, const Material*>, Group> groups;
    for (const MeshRenderer* r : renderers) {
        const Mesh* mesh = r->GetMesh();
        if (!mesh || StaticBatches::Batched(*r)) continue;
        const GpuGeometry& geometry = s.meshes.Get(*mesh, s.frame);
        const Matrix4x4 model = r->GetTransform()->LocalToWorldMatrix();
        const Bounds world = TransformBounds(geometry.LocalBounds(), model);
        if (!InView(frustum, world, cameraPos)) continue;
        ++s.stats.renderersDrawn;
        const Material* material = r->DrawnMaterial();
        if (material->transparent) {
            transparent.push_back({&geometry, material, PushInstance(s.instanceData, model), 1,
                                   Vector3::Distance(world.Center(), cameraPos)});
            continue;
        }
        Group& g = groups[{mesh, material}];
        g.geometry = &geometry;
        g.material = material;
        g.models.push_back(model);
        g.distance = std::min(g.distance, DistanceToBox(world, cameraPos));
    }
    for (auto& [key, g] : groups) {
        const size_t offset = PushInstance(s.instanceData, g.models.front());
        for (size_t i = 1; i < g.models.size(); ++i)
            PushInstance(s.instanceData, g.models[i]);
        out.push_back({g.geometry, g.material, offset, static_cast<int>(g.models.size()), 0.f});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Draw& a, const Draw& b) { return a.material < b.material; });
}

// Lines, trails and particles, rebuilt in world space this frame.
void CollectEffects(const Frustum& frustum, Vector3 cameraPos, Vector3 right, Vector3 up,
                    std::vector<Draw>& transparent) {
    State& s = S();
    const size_t identityOffset = PushInstance(s.instanceData, Matrix4x4::Identity());
    auto add = [&](const void* owner, const Material* material, auto&& build) {
        Mesh& mesh = ScratchMesh(owner);
        build(mesh);
        if (mesh.triangles.empty()) return;
        const GpuGeometry& geometry = s.meshes.Get(mesh, s.frame);
        if (!InView(frustum, geometry.LocalBounds(), cameraPos)) return;
        Draw d{&geometry, material, identityOffset, 1,
               Vector3::Distance(geometry.LocalBounds().Center(), cameraPos)};
        // Opaque effect materials still draw here, after the scene, which suits flat strips.
        transparent.push_back(d);
    };
    for (const LineRenderer* l : RenderList<LineRenderer>::All())
        add(l, l->DrawnMaterial(), [&](Mesh& m) { l->BuildMesh(m); });
    for (const TrailRenderer* t : RenderList<TrailRenderer>::All())
        add(t, t->DrawnMaterial(), [&](Mesh& m) { t->BuildMesh(m); });
    for (const ParticleEmitter* p : RenderList<ParticleEmitter>::All())
        add(p, p->DrawnMaterial(), [&](Mesh& m) { p->BuildMesh(m, right, up); });
}

void DrawFullScreen(GlProgram& program) {
    program.Use();
    glBindVertexArray(S().emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++S().stats.drawCalls;
}

void EvictUnused() {
    State& s = S();
    if (s.frame % 30 != 0) return;
    std::erase_if(s.scratch,
                  [&](const auto& kv) { return kv.second.lastUsed + kKeepUnusedFrames < s.frame; });
    s.meshes.Evict(s.frame, kKeepUnusedFrames);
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
    s.scratch.clear();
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
    s.instanceData.clear();
    const RenderSettings& rs = RenderSettings::Current();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);

    // Without a camera the sky still shows, seen from the origin looking ahead.
    const Camera* camera = Camera::Main();
    Matrix4x4 view = Matrix4x4::Identity();
    Matrix4x4 projection = Matrix4x4::Perspective(60.f, aspect, 0.3f, 1000.f);
    Vector3 cameraPos{}, right = Vector3::Right(), up = Vector3::Up();
    if (camera) {
        view = camera->ViewMatrix();
        projection = camera->ProjectionMatrix(aspect);
        cameraPos = camera->GetTransform()->Position();
        right = camera->GetTransform()->Right();
        up = camera->GetTransform()->Up();
    }
    const Matrix4x4 viewProjection = projection * view;
    const bool solid = camera && camera->clearFlags == CameraClearFlags::SolidColor;
    const Color background = camera ? camera->backgroundColor : rs.skyHorizon;

    // Whatever the interface left behind last frame.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClearColor(background.r, background.g, background.b, 1.f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Frustum frustum(viewProjection);
    std::vector<Draw> opaque, transparent;
    CollectOpaque(frustum, opaque, transparent, cameraPos);
    CollectEffects(frustum, cameraPos, right, up, transparent);
    std::stable_sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        return a.distance > b.distance;
    });
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.instanceData.size() * sizeof(float)),
                 s.instanceData.data(), GL_STREAM_DRAW);

    GlProgram& p = s.surface;
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
    SetSky(p, rs);
    const Light* light = Light::Main();
    const Vector3 lightDir = (light ? light->Direction() : rs.defaultSunDirection).Normalized();
    const Color lightColor = light ? light->color * light->intensity : rs.defaultSunColor;
    SetVec3(p, "uLightDirection", lightDir);
    SetVec3(p, "uLightColor", ToVec3(lightColor));
    SetColor3(p, "uAmbientSky", rs.ambientSky);
    SetColor3(p, "uAmbientGround", rs.ambientGround);
    SetVec3(p, "uCameraPosition", cameraPos);
    glUniform2f(p.Uniform("uFogRange"), rs.fogStart, rs.fogEnd);
    glUniform1i(p.Uniform("uSolidBackground"), solid ? 1 : 0);
    SetColor3(p, "uBackground", background);

    // Models wind their front faces clockwise in the left-handed world.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    RunDraws(opaque, rs.fog);

    // The sky fills only what the scene left empty (depth still at the far plane).
    if (!solid) {
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        s.sky.Use();
        SetSky(s.sky, rs);
        glUniformMatrix4fv(s.sky.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                           viewProjection.Inverse().Data());
        SetVec3(s.sky, "uCameraPosition", cameraPos);
        DrawFullScreen(s.sky);
        glDepthMask(GL_TRUE);
        p.Use();
    }

    // Decals lying on the road (shadow, path line, trails) win the depth tie with it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -2.f);
    RunDraws(transparent, rs.fog);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Copies, so a pass may add or remove passes while they run.
    std::vector<std::pair<int, std::function<void()>>> passes;
    for (const auto& [id, entry] : s.overlays)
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

    EvictUnused();
}

void Renderer::DrawFade(int width, int height) {
    State& s = S();
    if (!s.initialized || width <= 0 || height <= 0) return;
    if (s.fadeColor.a > 0.f) {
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

namespace {
// Starts the renderer on the first frame drawn; a context that cannot run it is reported once.
bool Ready() {
    State& s = S();
    if (s.initialized) return true;
    if (s.failed) return false;
    if (!Renderer::Initialize()) s.failed = true;
    return s.initialized;
}
} // namespace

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
