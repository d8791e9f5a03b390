// The interface's drawing for one frame: textured, coloured triangles in screen pixels, split
// into draw commands wherever the texture changes. Built without a graphics context; the
// renderer only uploads and draws it.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/UiGeometry.h"
#include "Engine/UI/UiTexture.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

struct UiVertex {
    float x, y; // screen pixels
    float u, v;
    uint8_t r, g, b, a;
};

struct UiDrawCommand {
    const UiTexture* texture;
    uint32_t firstIndex;
    uint32_t indexCount;
};

// Triangles in an element's local units with texture coordinates, three vertices each.
struct TriangleList {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;

    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Rect& r, const Rect& uv);
    void Clear() {
        positions.clear();
        uvs.clear();
    }
    float Area() const;
};

class UiMesh {
public:
    void Clear();
    // Subsequent triangles sample `texture`.
    void SetTexture(const UiTexture* texture);
    void AddTriangles(const TriangleList& triangles, const Affine2& toScreen, Color color);
    // One quad given by its four screen corners (bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const Vector2 corners[4], const Rect& uv, Color color);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiDrawCommand>& Commands() const { return commands_; }

    // True with its colour when the first two triangles are untextured, of one colour and tile a
    // rectangle that covers the whole `width` x `height` screen: what they do to the scene below
    // is the same everywhere, so the scene can be drawn with it instead (the renderer's cover).
    bool LeadingCover(float width, float height, Color& color) const;
    // Index count of that cover: the first command's first two triangles.
    static constexpr uint32_t CoverIndices = 6;

private:
    uint32_t AddVertex(Vector2 p, Vector2 uv, const uint8_t rgba[4]);
    void Extend(uint32_t indexCount);

    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
    const UiTexture* texture_ = nullptr;
};

} // namespace Engine::UI
