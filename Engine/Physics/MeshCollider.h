// A collider made of a mesh's triangles, placed with its object; ray casts only (the road).
// The mesh is not owned and may be rebuilt in place.
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(const Mesh* mesh) : sharedMesh(mesh) {}

    const Mesh* sharedMesh = nullptr;

    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;
    bool WorldBox(OrientedBox&) const override { return false; }
};

} // namespace Engine
