// Triangle meshes with per-vertex positions, normals, colours and texture coordinates. Source
// meshes are shared by many renderers; generated meshes (roads, ribbons) are rebuilt in place,
// and the version number tells the drawing backend when to upload again. Plain data in Core, so
// mesh colliders (Physics) and drawing (Render) both read it.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Bounds {
    Vector3 min{};
    Vector3 max{};
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;    // empty or one per vertex
    std::vector<Color> colors;       // empty (white) or one per vertex
    std::vector<Vector2> uvs;        // empty or one per vertex
    std::vector<uint32_t> triangles; // three indices per triangle

    size_t VertexCount() const { return vertices.size(); }
    size_t TriangleCount() const { return triangles.size() / 3; }

    void Clear();
    // Flat-shading friendly: each vertex gets the normalised sum of its triangles' normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }

    // Call after changing the arrays so drawing picks the change up. Versions are unique across
    // all meshes, so a drawing cache keyed by address never takes a new mesh for an old one.
    void MarkChanged() { version_ = NextVersion(); }
    uint64_t Version() const { return version_; }

    // Appends another mesh, placed by `offset` (no rotation), e.g. to batch props.
    void Append(const Mesh& other, Vector3 offset = {});

private:
    std::string name_;
    Bounds bounds_{};
    uint64_t version_ = NextVersion();

    static uint64_t NextVersion();
};

} // namespace Engine
