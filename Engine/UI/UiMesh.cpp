#include "Engine/UI/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
void ToBytes(Color c, uint8_t out[4]) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    out[0] = byte(c.r);
    out[1] = byte(c.g);
    out[2] = byte(c.b);
    out[3] = byte(c.a);
}
} // namespace

void TriangleList::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc) {
    positions.insert(positions.end(), {a, b, c});
    uvs.insert(uvs.end(), {ua, ub, uc});
}

void TriangleList::AddQuad(const Rect& r, const Rect& uv) {
    const auto p = Corners(r);
    const auto t = Corners(uv);
    AddTriangle(p[0], p[1], p[2], t[0], t[1], t[2]);
    AddTriangle(p[0], p[2], p[3], t[0], t[2], t[3]);
}

float TriangleList::Area() const {
    float area = 0.f;
    for (size_t i = 0; i + 2 < positions.size(); i += 3) {
        const Vector2 a = positions[i], b = positions[i + 1], c = positions[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    texture_ = nullptr;
}

void UiMesh::SetTexture(const UiTexture* texture) {
    texture_ = texture;
}

uint32_t UiMesh::AddVertex(Vector2 p, Vector2 uv, const uint8_t rgba[4]) {
    vertices_.push_back({p.x, p.y, uv.x, uv.y, rgba[0], rgba[1], rgba[2], rgba[3]});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void UiMesh::Extend(uint32_t indexCount) {
    if (commands_.empty() || commands_.back().texture != texture_)
        commands_.push_back({texture_, static_cast<uint32_t>(indices_.size() - indexCount), 0});
    commands_.back().indexCount += indexCount;
}

void UiMesh::AddTriangles(const TriangleList& triangles, const Affine2& toScreen, Color color) {
    if (triangles.positions.empty() || color.a <= 0.f) return;
    uint8_t rgba[4];
    ToBytes(color, rgba);
    for (size_t i = 0; i < triangles.positions.size(); ++i)
        indices_.push_back(AddVertex(toScreen.Apply(triangles.positions[i]), triangles.uvs[i], rgba));
    Extend(static_cast<uint32_t>(triangles.positions.size()));
}

void UiMesh::AddQuad(const Vector2 corners[4], const Rect& uv, Color color) {
    if (color.a <= 0.f) return;
    uint8_t rgba[4];
    ToBytes(color, rgba);
    const auto t = Corners(uv);
    uint32_t i[4];
    for (int k = 0; k < 4; ++k)
        i[k] = AddVertex(corners[k], t[k], rgba);
    indices_.insert(indices_.end(), {i[0], i[1], i[2], i[0], i[2], i[3]});
    Extend(6);
}

} // namespace Engine::UI
