// One channel of a spline mesh generator: a named, ordered list of source meshes laid one after
// another along the spline and repeated to cover it, each with its own scale and offset.
//
// Scale and offset are in the spline's frame: x across (the sample's right), y up (the sample's
// up), z along the spline. Edits made through GetMesh() take effect at the generator's next
// rebuild.
#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <string>
#include <vector>

namespace Engine {

class Mesh;

struct SplineMeshDefinition {
    const Mesh* mesh = nullptr; // not owned; a definition without a mesh is skipped
    Vector3 scale = Vector3::One();
    Vector3 offset{};
};

class SplineMeshChannel {
public:
    explicit SplineMeshChannel(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int MeshCount() const { return static_cast<int>(meshes_.size()); }
    // Throws std::out_of_range for a bad index.
    SplineMeshDefinition& GetMesh(int index) { return meshes_.at(static_cast<size_t>(index)); }
    const SplineMeshDefinition& GetMesh(int index) const { return meshes_.at(static_cast<size_t>(index)); }
    SplineMeshDefinition& AddMesh(const Mesh* mesh) {
        meshes_.push_back({mesh});
        return meshes_.back();
    }
    // A bad index is ignored.
    void RemoveMesh(int index) {
        if (index >= 0 && index < MeshCount()) meshes_.erase(meshes_.begin() + index);
    }

    // Texture coordinates: the source UVs scaled, then offset; along the spline they continue from
    // one repetition to the next.
    Vector2 uvScale{1.0f, 1.0f};
    Vector2 uvOffset{};

private:
    std::string name_;
    std::vector<SplineMeshDefinition> meshes_;
};

} // namespace Engine
