/*
 * Gathers interface geometry into shared vertex and index lists, split into commands that each
 * cover a run of indices with one texture. SetTexture chooses the texture for what follows;
 * AddTriangles and AddQuad append vertices and indices, and Extend then grows the last command or
 * opens another. The order of calls is kept, so equal textures merge just when adjacent.
 * LeadingCover looks back at the first two triangles to tell whether they fill a given area in one
 * colour.
 */
#include "Engine/UI/UiMesh.h"

#include "Engine/UI/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
void ToBytes(Color c, uint8_t out[4]) {
    // Clamped first, since a value outside 0 to 1 would not fit the byte; 0.5 gives 127.5, rounded
    // to 128.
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

// Absolute values make the winding irrelevant, and overlapping triangles are counted twice.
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

// Opens no command by itself, so a texture replaced before anything is added leaves no trace.
void UiMesh::SetTexture(const UiTexture* texture) {
    texture_ = texture;
}

uint32_t UiMesh::AddVertex(Vector2 p, Vector2 uv, const uint8_t rgba[4]) {
    vertices_.push_back({p.x, p.y, uv.x, uv.y, rgba[0], rgba[1], rgba[2], rgba[3]});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

// Must run after the indices are appended, as it counts back to find the start: with 18 indices, 6
// of them new, a new command begins at 12.
void UiMesh::Extend(uint32_t indexCount) {
    if (commands_.empty() || commands_.back().texture != texture_)
        commands_.push_back({texture_, static_cast<uint32_t>(indices_.size() - indexCount), 0});
    commands_.back().indexCount += indexCount;
}

// Vertices are not shared here, one per index, and `uvs` must be as long as `positions`.
void UiMesh::AddTriangles(const TriangleList& triangles, const Affine2& toScreen, Color color) {
    if (triangles.positions.empty() || color.a <= 0.f) return;
    uint8_t rgba[4];
    ToBytes(color, rgba);
    for (size_t i = 0; i < triangles.positions.size(); ++i)
        indices_.push_back(AddVertex(toScreen.Apply(triangles.positions[i]), triangles.uvs[i], rgba));
    Extend(static_cast<uint32_t>(triangles.positions.size()));
}

// `color` is written on success alone, and its alpha may be below 1.
bool UiMesh::LeadingCover(float width, float height, Color& color) const {
    if (commands_.empty() || !Sprites::IsPlain(commands_.front().texture) ||
        commands_.front().indexCount < CoverIndices)
        return false;
    const uint32_t first = commands_.front().firstIndex;
    const UiVertex& a = vertices_[indices_[first]];
    float minX = a.x, maxX = a.x, minY = a.y, maxY = a.y;
    for (uint32_t k = 0; k < CoverIndices; ++k) {
        const UiVertex& v = vertices_[indices_[first + k]];
        if (v.r != a.r || v.g != a.g || v.b != a.b || v.a != a.a) return false;
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    if (minX > 0.f || minY > 0.f || maxX < width || maxY < height) return false;
    // Every vertex on a corner of that rectangle, each triangle on three different corners, and
    // the corners the two leave out diagonally opposite: then they tile it, each half once.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        unsigned used = 0;
        for (uint32_t k = 0; k < 3; ++k) {
            const UiVertex& v = vertices_[indices_[first + 3 * t + k]];
            if ((v.x != minX && v.x != maxX) || (v.y != minY && v.y != maxY)) return false;
            // Corners are numbered by bits: 1 for the larger x, 2 for the larger y.
            used |= 1u << ((v.x == maxX ? 1 : 0) | (v.y == maxY ? 2 : 0));
        }
        if (__builtin_popcount(used) != 3) return false;
        missing[t] = __builtin_ctz(~used & 15u);
    }
    // Opposite corners differ in both bits. An upright AddQuad rectangle uses corners 0, 2, 3 and
    // then 0, 3, 1, missing 1 and 2, and 1 ^ 2 is 3. Missing 0 and 1 would give 1: those halves
    // overlap.
    if ((missing[0] ^ missing[1]) != 3) return false;
    color = {a.r / 255.f, a.g / 255.f, a.b / 255.f, a.a / 255.f};
    return true;
}

// `corners` must follow the order of Corners(), since texture corners are paired with them by
// index.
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
