// Meshes on the GPU. A GpuGeometry is one vertex array with interleaved vertices (position,
// normal, colour, uv) and indices; per-instance matrices come from a shared instance buffer. The
// GpuMeshCache keeps one per mesh, uploads again when the mesh's version changes and frees the
// ones no frame has drawn for a while (meshes the game has dropped). Needs a current context.
#pragma once

#include "Engine/Core/Mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

// Floats per instance: the model matrix (16) and the normal matrix as three padded columns (12).
constexpr int InstanceFloats = 28;

class GpuGeometry {
public:
    GpuGeometry();
    ~GpuGeometry();
    GpuGeometry(const GpuGeometry&) = delete;
    GpuGeometry& operator=(const GpuGeometry&) = delete;

    void Upload(const Mesh& mesh);
    // Draws `instances` copies whose matrices start `instanceOffset` bytes into `instanceBuffer`.
    void Draw(unsigned instanceBuffer, size_t instanceOffset, int instances) const;

    int IndexCount() const { return indexCount_; }
    // Object-space bounds of what was uploaded.
    const Bounds& LocalBounds() const { return bounds_; }

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
    int indexCount_ = 0;
    Bounds bounds_{};
};

class GpuMeshCache {
public:
    // The geometry of `mesh`, uploaded if new or changed; marks it used in `frame`.
    const GpuGeometry& Get(const Mesh& mesh, uint64_t frame);
    // Frees geometry unused since `frame - keepFrames`.
    void Evict(uint64_t frame, uint64_t keepFrames);
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::unique_ptr<GpuGeometry> geometry;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<const Mesh*, Entry> entries_;
};

} // namespace Engine
