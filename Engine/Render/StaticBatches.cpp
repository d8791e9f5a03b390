/*
 * Merges the meshes of static, opaque renderers into world-space batches, one per material and
 * ground cell. Refresh is the entry point: it asks Stale whether the recorded revision or source
 * meshes differ from the list given, and if so Rebuild makes every batch anew. Stale and Rebuild
 * must filter with the same Batched test and walk the list in the same order, because sources are
 * compared by position.
 */
#include "Engine/Render/StaticBatches.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshRenderer.h"

#include <cmath>
#include <map>
#include <tuple>

namespace Engine {

bool StaticBatches::Batched(const MeshRenderer& renderer) {
    return renderer.IsStatic() && renderer.GetMesh() && !renderer.DrawnMaterial()->transparent;
}

bool StaticBatches::Stale(const std::vector<MeshRenderer*>& renderers) const {
    if (revision_ != MeshRenderer::StaticRevision()) return true;
    // A static renderer's mesh edited in place (a road rebuilt) shows up only in its version.
    size_t i = 0;
    // Transforms are not compared here, so a moved static renderer is noticed only through
    // StaticRevision.
    for (const MeshRenderer* r : renderers) {
        if (!Batched(*r)) continue;
        if (i >= sources_.size() || sources_[i].mesh != r->GetMesh() ||
            sources_[i].version != r->GetMesh()->Version())
            return true;
        ++i;
    }
    // Catches renderers gone from the end of the list: two matches against three sources is stale.
    return i != sources_.size();
}

bool StaticBatches::Refresh(const std::vector<MeshRenderer*>& renderers) {
    if (!Stale(renderers)) return false;
    Rebuild(renderers);
    return true;
}

void StaticBatches::Clear() {
    batches_.clear();
    sources_.clear();
    // Marks that nothing is built, so the next Refresh rebuilds even for an empty list, provided
    // StaticRevision never returns this value.
    revision_ = ~uint64_t{0};
}

namespace {
// An attribute array whose length differs from the vertex count is replaced by defaults, which
// keeps the merged arrays equally long.
void AppendTransformed(const Mesh& src, const Matrix4x4& model, const Matrix4x4& normalMatrix, Mesh& out) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    const size_t n = src.vertices.size();
    const bool hasNormals = src.normals.size() == n;
    const bool hasColors = src.colors.size() == n;
    const bool hasUvs = src.uvs.size() == n;
    for (size_t i = 0; i < n; ++i) {
        out.vertices.push_back(model.MultiplyPoint3x4(src.vertices[i]));
        out.normals.push_back(
            normalMatrix.MultiplyVector(hasNormals ? src.normals[i] : Vector3::Up()).Normalized());
        out.colors.push_back(hasColors ? src.colors[i] : Color::White());
        out.uvs.push_back(hasUvs ? src.uvs[i] : Vector2{});
    }
    // Indices shift by the vertices already merged: after 4 vertices, 0 1 2 becomes 4 5 6. One
    // beyond the source mesh would reach another renderer's vertices, so its triangle is dropped.
    for (size_t t = 0; t + 2 < src.triangles.size(); t += 3) {
        const uint32_t a = src.triangles[t], b = src.triangles[t + 1], c = src.triangles[t + 2];
        if (a < n && b < n && c < n)
            out.triangles.insert(out.triangles.end(), {base + a, base + b, base + c});
    }
}
} // namespace

void StaticBatches::Rebuild(const std::vector<MeshRenderer*>& renderers) {
    batches_.clear();
    sources_.clear();
    std::map<std::tuple<const Material*, int, int>, StaticBatch*> byKey;
    for (const MeshRenderer* r : renderers) {
        if (!Batched(*r)) continue;
        const Mesh& mesh = *r->GetMesh();
        sources_.push_back({&mesh, mesh.Version()});
        const Matrix4x4 model = r->GetTransform()->LocalToWorldMatrix();
        const Vector3 centre = model.MultiplyPoint3x4(Vector3::Zero());
        // Rounding down keeps cells equal around zero: -0.5 cells goes to -1, where a plain cast
        // would give 0. The renderer's origin alone picks the cell, however far its mesh reaches.
        const auto key =
            std::make_tuple(r->DrawnMaterial(), static_cast<int>(std::floor(centre.x / BatchCellSize)),
                            static_cast<int>(std::floor(centre.z / BatchCellSize)));
        // A new key starts as null. The pointers stay valid while batches_ grows, since each batch
        // is its own heap object.
        StaticBatch*& batch = byKey[key];
        if (!batch) {
            batches_.push_back(std::make_unique<StaticBatch>());
            batch = batches_.back().get();
            batch->material = r->DrawnMaterial();
        }
        AppendTransformed(mesh, model, model.Inverse().Transpose(), batch->mesh);
        ++batch->renderers;
    }
    for (auto& batch : batches_) {
        batch->mesh.RecalculateBounds();
        batch->mesh.MarkChanged();
        batch->bounds = batch->mesh.GetBounds();
    }
    revision_ = MeshRenderer::StaticRevision();
}

} // namespace Engine
