/*
 * Casts a ray against the mesh's triangles in local space, so vertices need no transforming, then
 * turns the nearest hit into a world distance and normal.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Core/Mesh.h"
#include "Engine/Core/Transform.h"

namespace Engine {

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    if (!sharedMesh) return false;
    // Cast in the mesh's space; a scaled object changes lengths, so measure back in world space.
    const Transform* t = GetTransform();
    const Matrix4x4 toLocal = t->WorldToLocalMatrix();
    const Vector3 localDirection = toLocal.MultiplyVector(ray.direction);
    // Local units per world unit along the ray.
    const float stretch = localDirection.Magnitude();
    if (stretch <= 0.f) return false;
    const Ray local{toLocal.MultiplyPoint3x4(ray.origin), localDirection / stretch};
    const auto& v = sharedMesh->vertices;
    const auto& tris = sharedMesh->triangles;
    // Shrinks with each hit, so farther triangles are rejected. At object scale 2 stretch is 0.5:
    // a reach of 100 becomes 50, and a local hit at 10 is 20 in the world.
    float best = maxDistance * stretch;
    int bestTri = -1;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // Skips triangles whose indices run past the vertices, which would read out of bounds.
        if (tris[i] >= v.size() || tris[i + 1] >= v.size() || tris[i + 2] >= v.size()) continue;
        float d;
        if (Geometry::RayTriangle(local, v[tris[i]], v[tris[i + 1]], v[tris[i + 2]], best, d)) {
            best = d;
            bestTri = static_cast<int>(i);
        }
    }
    if (bestTri < 0) return false;
    distance = best / stretch;
    const Matrix4x4 toWorld = t->LocalToWorldMatrix();
    const Vector3 a = toWorld.MultiplyPoint3x4(v[tris[bestTri]]);
    const Vector3 b = toWorld.MultiplyPoint3x4(v[tris[bestTri + 1]]);
    const Vector3 c = toWorld.MultiplyPoint3x4(v[tris[bestTri + 2]]);
    // Taken from world-space corners, since uneven scale would tilt a normal carried over from
    // local space.
    normal = Vector3::Cross(b - a, c - a).Normalized();
    // Face the caster.
    if (Vector3::Dot(normal, ray.direction) > 0.f) normal = -normal;
    return true;
}

} // namespace Engine
