// Draws a mesh at its object's transform with a material. The mesh is not owned (a model from
// Models::GetMesh, or a mesh the game builds and keeps); MeshInstance() gives this renderer its
// own editable copy. Static renderers (scenery that never moves) are merged by material into a
// few large batches, so a level full of props costs a handful of draw calls.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Render/MaterialSlot.h"

#include <memory>

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(const Mesh* mesh, Material* material) : mesh_(mesh) { material_.SetShared(material); }

    const Mesh* GetMesh() const { return mesh_; }
    void SetMesh(const Mesh* mesh);
    // This renderer's own copy of its mesh, made on first call (a blob shadow edits its vertices).
    Mesh& MeshInstance();

    Material* SharedMaterial() const { return material_.Shared(); }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first call.
    Material& GetMaterial();
    const Material* DrawnMaterial() const { return material_.Drawn(); }

    // Static: placed once and never moved; drawn from the merged batches.
    bool IsStatic() const { return static_; }
    void SetStatic(bool isStatic);

    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

    // Bumped when anything a static batch was built from changes.
    static uint64_t StaticRevision();

private:
    void Touch();

    const Mesh* mesh_ = nullptr;
    std::unique_ptr<Mesh> ownMesh_;
    MaterialSlot material_;
    bool static_ = false;
};

} // namespace Engine
