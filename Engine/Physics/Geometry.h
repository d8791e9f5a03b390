// The shapes the physics tests against each other: rays, oriented boxes and triangles. Plain
// functions, shared by the colliders and the physics world.
#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin{};
    Vector3 direction{0.f, 0.f, 1.f}; // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct OrientedBox {
    Vector3 center{};
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()}; // unit, orthogonal
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
};

namespace Geometry {

// Distance along the ray to the box's surface (0 when the origin is inside), and the surface
// normal there; false when the ray misses within maxDistance.
bool RayBox(const Ray& ray, const OrientedBox& box, float maxDistance, float& distance, Vector3& normal);
// Both faces hit; false when the ray misses within maxDistance or runs parallel to the triangle.
bool RayTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance, float& distance);
// Separating-axis test of two oriented boxes; touching counts as overlapping.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

} // namespace Geometry
} // namespace Engine
