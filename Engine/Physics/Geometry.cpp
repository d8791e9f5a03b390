/*
 * Intersects rays with boxes and triangles and tests boxes for overlap, keeping no state. The ray
 * tests write their outputs on a hit alone, so a caller's values survive a miss. Ray directions
 * are taken as unit length, which makes the returned ray parameter a distance.
 */
#include "Engine/Physics/Geometry.h"

#include <cmath>

namespace Engine::Geometry {

bool RayBox(const Ray& ray, const OrientedBox& box, float maxDistance, float& distance, Vector3& normal) {
    // Slabs in the box's own axes.
    const Vector3 rel = ray.origin - box.center;
    // Starting at 0 ignores faces behind the origin; from inside the box no entry beats it, so
    // enterAxis stays -1.
    float tMin = 0.f;
    float tMax = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.f;
    for (int i = 0; i < 3; ++i) {
        const float e = Vector3::Dot(box.axes[i], rel);
        const float f = Vector3::Dot(box.axes[i], ray.direction);
        const float h = box.halfExtents[i];
        if (std::fabs(f) < 1e-9f) {
            if (e < -h || e > h) return false;
            continue;
        }
        // With h = 1, e = 3, f = -1 these are 4 and 2; the swap puts entry at 2, through the +h
        // face.
        float t1 = (-h - e) / f;
        float t2 = (h - e) / f;
        float sign = -1.f; // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return false;
    }
    distance = tMin;
    normal = enterAxis >= 0 ? box.axes[enterAxis] * enterSign : -ray.direction;
    return true;
}

bool RayTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance, float& distance) {
    // Möller-Trumbore.
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = Vector3::Cross(ray.direction, e2);
    const float det = Vector3::Dot(e1, p);
    // Also near zero for a triangle with no area, which would make inv blow up.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.f / det;
    const Vector3 s = ray.origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.f || u > 1.f) return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(ray.direction, q) * inv;
    if (v < 0.f || u + v > 1.f) return false;
    const float t = Vector3::Dot(e2, q) * inv;
    if (t < 0.f || t > maxDistance) return false;
    distance = t;
    return true;
}

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    const Vector3 d = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        if (axis.SqrMagnitude() < 1e-10f) return false; // parallel edges: covered by the face axes
        float ra = 0.f;
        float rb = 0.f;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::fabs(Vector3::Dot(a.axes[i], axis));
            rb += b.halfExtents[i] * std::fabs(Vector3::Dot(b.axes[i], axis));
        }
        // axis need not be unit: its length scales both sides alike.
        return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    }
    // Boxes apart edge to edge may be separated by none of the six face axes, so the edge cross
    // products are needed too.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

} // namespace Engine::Geometry
