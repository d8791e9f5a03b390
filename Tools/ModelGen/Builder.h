// A low-poly model under construction: coloured vertices, convex polygon faces and named anchor
// points, written as the game's OBJ subset (`v x y z r g b [a]`, `f ...` clockwise seen from
// outside, `anchor Name x y z`). Faces are given in any winding together with a point inside the
// solid, and turned so they face away from it. Axes: x right, y up, z forward (left-handed).
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ModelGen {

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(V3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Left-handed cross product as the engine computes it; for a clockwise face it points outwards.
inline V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline V3 Lerp(V3 a, V3 b, float t) {
    return a + (b - a) * t;
}

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};
// 0xRRGGBB.
inline Rgba Hex(unsigned rgb, float alpha = 1.f) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}
inline Rgba Shade(Rgba c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

class Builder {
public:
    // A face of `points` (3 or more, convex, in one plane) facing away from `inside`.
    void Face(std::vector<V3> points, Rgba color, V3 inside);
    // A face whose vertices each have their own colour, in the winding given (clockwise seen
    // from the side it faces).
    void FaceColored(const std::vector<V3>& points, const std::vector<Rgba>& colors);
    // The same with texture coordinates; a model with any gets them on every vertex (0, 0 elsewhere).
    void FaceTextured(const std::vector<V3>& points, const std::vector<Rgba>& colors,
                      const std::vector<std::pair<float, float>>& uvs);
    void Anchor(const std::string& name, V3 at) { anchors_[name] = at; }
    // Moves everything made so far (and the anchors) by `offset`.
    void Translate(V3 offset);
    // Stretches everything made so far per axis (positive factors keep the windings).
    void Scale(V3 factors);

    bool Write(const std::string& path, const std::string& comment) const;
    size_t FaceCount() const { return faces_.size(); }

private:
    struct Vertex {
        V3 p;
        Rgba c;
        float u = 0.f, v = 0.f;
    };
    bool textured_ = false;
    std::vector<Vertex> vertices_;
    std::vector<std::vector<int>> faces_;
    std::map<std::string, V3> anchors_;
};

} // namespace ModelGen
