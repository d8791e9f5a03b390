/*
 * Turns the scene into two sorted lists of draw calls and one float array of instance data that
 * the calls refer to by byte offset. Collect empties all three, gathers static batches and meshes,
 * then lines, trails and particles, and sorts last. An item must pass the frustum and fog test
 * before it gets a call. Meshes built for effects stay in scratch_ across frames until Evict drops
 * those left unused, so the draw lists should be consumed before Evict or Clear runs.
 */
#include "Engine/Render/FrameDraws.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/TrailRenderer.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {
// Clamps the point into the box to find the nearest spot, so a point inside is at distance 0. For
// a box spanning 0 to 2 on x, a point at x = 5 clamps to 2 and is 3 away.
float DistanceToBox(const Bounds& box, Vector3 p) {
    const Vector3 nearest = Vector3::Max(box.min, Vector3::Min(box.max, p));
    return Vector3::Distance(nearest, p);
}

// Past the fog's end only a material that takes no fog still shows.
bool InView(const Frustum& frustum, const Bounds& box, Vector3 cameraPos, const Material* material) {
    if (!frustum.Intersects(box)) return false;
    const RenderSettings& rs = RenderSettings::Current();
    return !rs.fog || !material->fog || DistanceToBox(box, cameraPos) < rs.fogEnd;
}
} // namespace

// Appends 28 floats, 16 for the model matrix and 12 for the normals, and returns the byte offset
// where they begin. With 4-byte floats the second instance starts at 112. Consecutive pushes lie
// back to back, which a call with more than one instance relies on.
size_t FrameDraws::PushInstance(const Matrix4x4& model) {
    const size_t offset = instances_.size() * sizeof(float);
    instances_.insert(instances_.end(), model.m, model.m + 16);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. Each
    // of its three columns is padded to four floats.
    const Matrix4x4 n = model.Inverse().Transpose();
    for (int col = 0; col < 3; ++col)
        instances_.insert(instances_.end(), {n(0, col), n(1, col), n(2, col), 0.f});
    return offset;
}

void FrameDraws::Collect(const FrameView& view, GpuMeshCache& meshes, StaticBatches& batches, uint64_t frame,
                         RenderStats& stats) {
    opaque_.clear();
    transparent_.clear();
    instances_.clear();
    const Frustum frustum(view.viewProjection);
    CollectMeshes(view, frustum, meshes, batches, frame, stats);
    CollectEffects(view, frustum, meshes, frame);
    // By queue, then near to far, so hidden surfaces fail the depth test before any shading.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawCall& a, const DrawCall& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        return a.distance < b.distance;
    });
    // Far to near within a queue, so blended surfaces go over what lies behind them. Equal
    // distances keep the order they were collected in.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawCall& a, const DrawCall& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        return a.distance > b.distance;
    });
}

void FrameDraws::CollectMeshes(const FrameView& view, const Frustum& frustum, GpuMeshCache& meshes,
                               StaticBatches& batches, uint64_t frame, RenderStats& stats) {
    const Vector3 eye = view.cameraPosition;
    const auto& renderers = RenderList<MeshRenderer>::All();
    batches.Refresh(renderers);
    // Batch bounds are tested against the view untransformed, so all batches can share this one
    // identity instance.
    const size_t identity = PushInstance(Matrix4x4::Identity());
    for (const auto& batch : batches.Batches()) {
        // Every batch stays uploaded, so turning round never waits for an upload.
        const GpuGeometry& geometry = meshes.Get(batch->mesh, frame);
        if (!InView(frustum, batch->bounds, eye, batch->material)) continue;
        opaque_.push_back({&geometry, batch->material, identity, 1, DistanceToBox(batch->bounds, eye)});
        ++stats.staticBatches;
        stats.renderersDrawn += batch->renderers;
    }

    struct Group {
        const GpuGeometry* geometry = nullptr;
        const Material* material = nullptr;
        std::vector<Matrix4x4> models;
        float distance = 1e30f;
    };
    // Opaque renderers that share both mesh and material become one instanced call. Their matrices
    // wait here because each group needs a contiguous run in instances_, and transparent meshes
    // push theirs during the same loop.
    std::map<std::pair<const Mesh*, const Material*>, Group> groups;
    for (const MeshRenderer* r : renderers) {
        const Mesh* mesh = r->GetMesh();
        // A renderer held by a static batch was handled in the loop above and would be drawn twice
        // if taken here.
        if (!mesh || StaticBatches::Batched(*r)) continue;
        // Fetched ahead of the view test, which needs the geometry's local bounds.
        const GpuGeometry& geometry = meshes.Get(*mesh, frame);
        const Matrix4x4 model = r->GetTransform()->LocalToWorldMatrix();
        const Bounds world = TransformBounds(geometry.LocalBounds(), model);
        const Material* material = r->DrawnMaterial();
        if (!InView(frustum, world, eye, material)) continue;
        ++stats.renderersDrawn;
        if (material->transparent) {
            // Each transparent mesh gets its own call, since merging would stop it from taking its
            // own place in the far-to-near order.
            transparent_.push_back(
                {&geometry, material, PushInstance(model), 1, Vector3::Distance(world.Center(), eye)});
            continue;
        }
        Group& g = groups[{mesh, material}];
        g.geometry = &geometry;
        g.material = material;
        g.models.push_back(model);
        // The group sorts by its nearest member: renderers at 12, 5 and 30 put the whole call at
        // 5.
        g.distance = std::min(g.distance, DistanceToBox(world, eye));
    }
    for (auto& [key, g] : groups) {
        // The first push gives the call its offset and the rest follow directly. A group exists
        // only once a model has been added, so front() is valid.
        const size_t offset = PushInstance(g.models.front());
        for (size_t i = 1; i < g.models.size(); ++i)
            PushInstance(g.models[i]);
        opaque_.push_back({g.geometry, g.material, offset, static_cast<int>(g.models.size()), g.distance});
    }
}

void FrameDraws::CollectEffects(const FrameView& view, const Frustum& frustum, GpuMeshCache& meshes,
                                uint64_t frame) {
    const size_t identity = PushInstance(Matrix4x4::Identity());
    auto add = [&](const void* owner, const Material* material, auto&& build) {
        Scratch& scratch = scratch_[owner];
        // Marked before the build, so an effect that is empty or out of view this frame still
        // keeps its entry.
        scratch.lastUsed = frame;
        build(scratch.mesh);
        if (scratch.mesh.triangles.empty()) return;
        const GpuGeometry& geometry = meshes.Get(scratch.mesh, frame);
        const Bounds& box = geometry.LocalBounds();
        if (!InView(frustum, box, view.cameraPosition, material)) return;
        // Opaque effect materials still draw here, after the scene, which suits flat strips.
        transparent_.push_back(
            {&geometry, material, identity, 1, Vector3::Distance(box.Center(), view.cameraPosition)});
    };
    for (const LineRenderer* l : RenderList<LineRenderer>::All())
        add(l, l->DrawnMaterial(), [&](Mesh& m) { l->BuildMesh(m); });
    for (const TrailRenderer* t : RenderList<TrailRenderer>::All())
        add(t, t->DrawnMaterial(), [&](Mesh& m) { t->BuildMesh(m); });
    for (const ParticleEmitter* p : RenderList<ParticleEmitter>::All())
        add(p, p->DrawnMaterial(), [&](Mesh& m) { p->BuildMesh(m, view.cameraRight, view.cameraUp); });
}

void FrameDraws::Evict(uint64_t frame, uint64_t keepFrames) {
    // With keepFrames at 60, an entry last used in frame 100 survives frame 160 and goes in 161.
    // Adding on the left avoids the unsigned wrap that frame - keepFrames would give in the first
    // frames.
    std::erase_if(scratch_, [&](const auto& kv) { return kv.second.lastUsed + keepFrames < frame; });
}

void FrameDraws::Clear() {
    opaque_.clear();
    transparent_.clear();
    instances_.clear();
    scratch_.clear();
}

} // namespace Engine
