/*
 * Swaps a renderer's mesh, material and static flag, and counts the changes that make merged
 * static batches stale. Setters report through Touch, which counts only for static renderers;
 * enabling and disabling go through the render list, whose own revision is added to the count.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/RenderList.h"

namespace Engine {

namespace {
uint64_t g_staticRevision = 0;
}

uint64_t MeshRenderer::StaticRevision() {
    return g_staticRevision + RenderList<MeshRenderer>::Revision();
}

void MeshRenderer::Touch() {
    if (static_) ++g_staticRevision;
}

void MeshRenderer::SetMesh(const Mesh* mesh) {
    mesh_ = mesh;
    // Handing the own copy back in keeps it alive.
    if (ownMesh_ && mesh != ownMesh_.get()) ownMesh_.reset();
    Touch();
}

Mesh& MeshRenderer::MeshInstance() {
    if (!ownMesh_) {
        ownMesh_ = mesh_ ? std::make_unique<Mesh>(*mesh_) : std::make_unique<Mesh>();
        ownMesh_->MarkChanged();
        mesh_ = ownMesh_.get();
        Touch();
    }
    return *ownMesh_;
}

void MeshRenderer::SetSharedMaterial(Material* material) {
    material_.SetShared(material);
    Touch();
}

Material& MeshRenderer::GetMaterial() {
    const Material* before = material_.Drawn();
    Material& own = material_.Instance();
    if (&own != before) Touch();
    return own;
}

void MeshRenderer::SetStatic(bool isStatic) {
    if (static_ == isStatic) return;
    static_ = isStatic;
    // Counted directly: when the flag turns off, static_ is already false and Touch would skip it.
    ++g_staticRevision;
}

void MeshRenderer::OnEnable() {
    RenderList<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    RenderList<MeshRenderer>::Remove(this);
}
MeshRenderer::~MeshRenderer() {
    RenderList<MeshRenderer>::Remove(this);
}

} // namespace Engine
