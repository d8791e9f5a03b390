// A tile type's source road mesh and that mesh's width across the road at scale 1.
#pragma once

namespace Engine {
class Mesh;
}

namespace Tarvio::Levels {

struct MeshInformationCell {
    const Engine::Mesh* attachedMesh = nullptr; // may be absent: the type has a width but no mesh
    float xSizeMultiple = 1.f;

    const Engine::Mesh* AttachedMesh() const { return attachedMesh; }
    float XSizeMultiple() const { return xSizeMultiple; }
};

} // namespace Tarvio::Levels
