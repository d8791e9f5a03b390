// Static scenery merged for drawing: every enabled, opaque, static MeshRenderer is baked into
// world space and appended to the batch of its material and its patch of ground (a square
// BatchCellSize units wide), so a level's road pieces and props cost one draw call per material
// and patch while patches out of view can still be skipped. Rebuilt when a static renderer joins,
// leaves or changes its mesh or material.
#pragma once

#include "Engine/Core/Mesh.h"
#include "Engine/Render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class MeshRenderer;

struct StaticBatch {
    const Material* material = nullptr;
    Mesh mesh; // world space
    Bounds bounds{};
    int renderers = 0;
};

class StaticBatches {
public:
    static constexpr float BatchCellSize = 20.f;

    // Rebuilds if anything the batches were made from has changed; true when it rebuilt.
    bool Refresh(const std::vector<MeshRenderer*>& renderers);
    const std::vector<std::unique_ptr<StaticBatch>>& Batches() const { return batches_; }
    void Clear();

    // Whether `renderer` is drawn from the batches rather than on its own.
    static bool Batched(const MeshRenderer& renderer);

private:
    struct Source {
        const Mesh* mesh;
        uint64_t version;
    };
    bool Stale(const std::vector<MeshRenderer*>& renderers) const;
    void Rebuild(const std::vector<MeshRenderer*>& renderers);

    std::vector<std::unique_ptr<StaticBatch>> batches_;
    std::vector<Source> sources_;
    uint64_t revision_ = ~uint64_t{0};
};

} // namespace Engine
