// The draw calls of one frame, gathered before any is made: the static batches and moving meshes
// in view (moving ones sharing a mesh and material become one instanced call), the transparent
// meshes, and the lines, trails and particles rebuilt in world space. Every call's matrices go
// into one block of instance data, uploaded once for the frame. Geometry wholly outside the view,
// or wholly past the fog's end (where it would show the sky's own colour) with a fogged
// material, is left out.
#pragma once

#include "Engine/Render/Frustum.h"
#include "Engine/Render/GpuGeometry.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/StaticBatches.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

// One draw call: a geometry with a material, drawn for `instances` matrices.
struct DrawCall {
    const GpuGeometry* geometry = nullptr;
    const Material* material = nullptr;
    size_t instanceOffset = 0; // bytes into the frame's instance data
    int instances = 1;
    float distance = 0.f; // from the camera, for ordering
};

struct FrameView {
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    Vector3 cameraRight;
    Vector3 cameraUp;
};

class FrameDraws {
public:
    // Gathers this frame's calls: opaque by render queue and then near to far, transparent by
    // render queue and then far to near. Uploads changed geometry through `meshes`; counts drawn renderers in
    // `stats`.
    void Collect(const FrameView& view, GpuMeshCache& meshes, StaticBatches& batches, uint64_t frame,
                 RenderStats& stats);
    const std::vector<DrawCall>& Opaque() const { return opaque_; }
    const std::vector<DrawCall>& Transparent() const { return transparent_; }
    const std::vector<float>& InstanceData() const { return instances_; }
    // Forgets the rebuilt geometry of effects not seen since `frame - keepFrames`.
    void Evict(uint64_t frame, uint64_t keepFrames);
    void Clear();

private:
    struct Scratch {
        Mesh mesh;
        uint64_t lastUsed = 0;
    };
    size_t PushInstance(const Matrix4x4& model);
    void CollectMeshes(const FrameView& view, const Frustum& frustum, GpuMeshCache& meshes,
                       StaticBatches& batches, uint64_t frame, RenderStats& stats);
    void CollectEffects(const FrameView& view, const Frustum& frustum, GpuMeshCache& meshes, uint64_t frame);

    std::vector<DrawCall> opaque_;
    std::vector<DrawCall> transparent_;
    std::vector<float> instances_;
    std::unordered_map<const void*, Scratch> scratch_;
};

} // namespace Engine
