/*
 * Maintains the data derived from a mesh's public arrays: normals, bounds and the version number.
 * Callers edit the arrays directly, then call the recalculation they need.
 */
#include "Engine/Core/Mesh.h"

#include <algorithm>

namespace Engine {

uint64_t Mesh::NextVersion() {
    static uint64_t counter = 0;
    // Numbering starts at 1, so no mesh ever carries version 0.
    return ++counter;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
    bounds_ = {};
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    // Written as t + 2 so that an empty list cannot wrap below zero; leftover indices short of a
    // triangle are ignored.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left-handed, clockwise front faces: (b - a) x (c - a) points out of the front.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is not normalised yet, so larger triangles pull the shared normal
        // further.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals)
        n = n.Normalized();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const auto& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = {lo, hi};
}

void Mesh::Append(const Mesh& other, Vector3 offset) {
    // Taken before the vertices grow: with 4 already here, an appended index 2 becomes 6.
    const auto base = static_cast<uint32_t>(vertices.size());
    auto fill = [&](auto& mine, const auto& theirs, auto def) {
        // Keep optional channels aligned with the vertices once either mesh has them.
        if (mine.empty() && theirs.empty()) return;
        // Pads the older vertices, so 4 without normals plus 3 with them gives 4 defaults, then
        // the 3 copied.
        mine.resize(base, def);
        if (theirs.empty())
            mine.resize(base + other.vertices.size(), def);
        else
            mine.insert(mine.end(), theirs.begin(), theirs.end());
    };
    fill(normals, other.normals, Vector3::Up());
    fill(colors, other.colors, Color::White());
    fill(uvs, other.uvs, Vector2{});
    for (const auto& v : other.vertices)
        vertices.push_back(v + offset);
    for (uint32_t i : other.triangles)
        triangles.push_back(base + i);
    RecalculateBounds();
    MarkChanged();
}

} // namespace Engine
