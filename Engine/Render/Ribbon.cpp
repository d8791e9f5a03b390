/*
 * Turns a line of points into a flat strip mesh. AssignRibbonU stores the distance along the line
 * in each point, and BuildRibbon copies that u into a left and a right vertex per point, so u must
 * be set before building.
 */
#include "Engine/Render/Ribbon.h"

namespace Engine {

void AssignRibbonU(std::vector<RibbonPoint>& points, LineTextureMode mode) {
    float total = 0.f;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) total += Vector3::Distance(points[i - 1].position, points[i].position);
        points[i].u = total;
    }
    // Points at distances 0, 2 and 8 get u 0, 0.25 and 1; a line of zero length keeps its zeros
    // instead of dividing by them.
    if (mode == LineTextureMode::Stretch && total > 0.f)
        for (auto& p : points)
            p.u /= total;
}

void BuildRibbon(const std::vector<RibbonPoint>& points, Vector3 normal, Mesh& out) {
    out.Clear();
    const size_t n = points.size();
    if (n < 2) return;
    const Vector3 up = normal.Normalized();
    out.vertices.reserve(n * 2);
    out.normals.reserve(n * 2);
    out.colors.reserve(n * 2);
    out.uvs.reserve(n * 2);
    // Average the neighbouring segments so the strip bends smoothly at each point; repeated
    // points borrow the direction of the nearest point that has one.
    std::vector<Vector3> sides(n);
    size_t firstUsable = n;
    for (size_t i = 0; i < n; ++i) {
        const Vector3 prev = points[i > 0 ? i - 1 : i].position;
        const Vector3 next = points[i + 1 < n ? i + 1 : i].position;
        // With up (0,1,0) and a line along +z the side is +x, so the first vertex of each pair
        // lies on the left.
        sides[i] = Vector3::Cross(up, Vector3::ProjectOnPlane(next - prev, up)).Normalized();
        if (firstUsable == n && sides[i] != Vector3::Zero()) firstUsable = i;
    }
    if (firstUsable == n) return;
    // Runs forwards because a later gap copies sides[i - 1], which must already be filled.
    for (size_t i = 0; i < n; ++i)
        if (sides[i] == Vector3::Zero()) sides[i] = i < firstUsable ? sides[firstUsable] : sides[i - 1];
    for (size_t i = 0; i < n; ++i) {
        const Vector3 half = sides[i] * (points[i].width * 0.5f);
        out.vertices.push_back(points[i].position - half);
        out.vertices.push_back(points[i].position + half);
        for (int k = 0; k < 2; ++k) {
            out.normals.push_back(up);
            out.colors.push_back(points[i].color);
            out.uvs.push_back({points[i].u, static_cast<float>(k)});
        }
    }
    out.triangles.reserve((n - 1) * 6);
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // For i = 1 the triangles are 2,4,3 and 3,4,5, clockwise seen from the normal's side.
        const uint32_t l0 = i * 2, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        out.triangles.insert(out.triangles.end(), {l0, l1, r0, r0, l1, r1});
    }
    out.RecalculateBounds();
    out.MarkChanged();
}

} // namespace Engine
